// A mystery's code in every locale: which strings are codes, how a code is written into links
// and which law it gives do not depend on the C library's locale, which the desktop takes from
// the user's environment and the page never changes from "C". Locales the machine lacks are
// built into the test's own folder with localedef.

#include <QDir>
#include <QProcess>
#include <QtTest>
#include <clocale>
#include <string>

#include "model/galaxy/mystery.h"

using namespace sternwirbel;

namespace {

// "C" is the page's; the others are where the C library's rules for letters differ from
// ASCII's: a Turkish i has no one-byte capital.
const char* const kLocales[] = {"C", "de_DE.UTF-8", "tr_TR.UTF-8"};

}  // namespace

class TestMysteryCode : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Asked of "locale -a", not of setlocale: the C library keeps a failed look-up.
    QProcess list;
    list.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    QVERIFY(list.waitForFinished(60000) && list.exitCode() == 0);
    const QString installed = QString::fromLocal8Bit(list.readAllStandardOutput());
    bool everyLocale = true;
    for (const char* name : kLocales) {
      const QString locale =
          QString::fromLatin1(name).replace(QStringLiteral("UTF-8"), QStringLiteral("utf8"));
      everyLocale = everyLocale && installed.split('\n').contains(locale);
    }
    if (!everyLocale) {
      // With LOCPATH set, the C library looks for every locale but "C" there alone.
      const QString folder = QDir::current().absoluteFilePath(QStringLiteral("locales"));
      QVERIFY(QDir().mkpath(folder));
      for (const char* name : kLocales) {
        const QString locale = QString::fromLatin1(name);
        if (locale == QLatin1String("C")) continue;
        QProcess localedef;
        localedef.start(
            QStringLiteral("localedef"),
            {QStringLiteral("-c"), QStringLiteral("-i"), locale.section('.', 0, 0),
             QStringLiteral("-f"), QStringLiteral("UTF-8"), QDir(folder).absoluteFilePath(locale)});
        QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
                 qPrintable(locale + ": " + localedef.readAllStandardError()));
      }
      qputenv("LOCPATH", folder.toLocal8Bit());
    }
    for (const char* name : kLocales) QVERIFY2(std::setlocale(LC_ALL, name) != nullptr, name);
    std::setlocale(LC_ALL, "C");
  }

  void cleanupTestCase() { std::setlocale(LC_ALL, "C"); }

  void sameInEveryLocale_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("isCode");
    QTest::addColumn<QByteArray>("written");  // as links write it, for a code
    QTest::newRow("quiz") << QByteArray("quiz") << true << QByteArray("QUIZ");
    QTest::newRow("kiwi") << QByteArray("kiwi") << true << QByteArray("KIWI");
    QTest::newRow("sirius") << QByteArray("sirius") << true << QByteArray("SIRIUS");
    QTest::newRow("mixed case") << QByteArray("MiLcHsTrAsSe") << true << QByteArray("MILCHSTRASSE");
    QTest::newRow("i alone") << QByteArray("i") << true << QByteArray("I");
    QTest::newRow("digits") << QByteArray("k7q2m") << true << QByteArray("K7Q2M");
    QTest::newRow("upper case") << QByteArray("IZMIR") << true << QByteArray("IZMIR");
    QTest::newRow("dotless i") << QByteArray("k\xC4\xB1wi") << false << QByteArray();
    QTest::newRow("dotted capital I") << QByteArray("\xC4\xB0ZMIR") << false << QByteArray();
    QTest::newRow("umlaut") << QByteArray("gr\xC3\xBCn") << false << QByteArray();
    QTest::newRow("Latin-1 umlaut") << QByteArray("gr\xFCn") << false << QByteArray();
    QTest::newRow("sharp s") << QByteArray("stra\xC3\x9F") << false << QByteArray();
    QTest::newRow("sign") << QByteArray("AB-C") << false << QByteArray();
    QTest::newRow("space") << QByteArray("AB C") << false << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
    QTest::newRow("too long") << QByteArray("abcdefghijklm") << false << QByteArray();
  }

  void sameInEveryLocale() {
    QFETCH(QByteArray, code);
    QFETCH(bool, isCode);
    QFETCH(QByteArray, written);
    const std::string text = code.toStdString();
    std::setlocale(LC_ALL, "C");
    const Law lawInC = isCode ? MysteryLaw(text) : Law::WithDarkMatter;
    for (const char* name : kLocales) {
      QVERIFY(std::setlocale(LC_ALL, name) != nullptr);
      QCOMPARE(IsMysteryCode(text), isCode);
      if (!isCode) continue;
      QCOMPARE(QByteArray::fromStdString(MysteryCodeOf(text)), written);
      QVERIFY2(MysteryLaw(text) == lawInC, name);
      QVERIFY2(MysteryLaw(written.toStdString()) == lawInC, name);
    }
    std::setlocale(LC_ALL, "C");
  }
};

QTEST_GUILESS_MAIN(TestMysteryCode)
#include "tst_mysterycode.moc"
