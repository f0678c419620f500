// Numbers in the program's language, not in the system's digits: run under an Arabic system
// locale (LANG=ar_EG.UTF-8, set by the test's environment), whose digits are not Latin, the
// window's number boxes show Latin digits and Qt's numbers follow the program's language.

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLocale>
#include <QSpinBox>
#include <QtTest>
#include <string>
#include <vector>

#include "handlers/texts.h"
#include "ui/aidspanel.h"
#include "ui/panelwidget.h"
#include "windowfixture.h"

class TestNumberLocale : public QObject, WindowFixture {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Without a system whose digits differ, this test would show nothing.
    QCOMPARE(QLocale::system().language(), QLocale::Arabic);
    QVERIFY2(QLocale::system().toString(45) != QLatin1String("45"),
             qPrintable(QLocale::system().toString(45)));
    PrepareApplicationOnce();
  }

  void latinDigitsInTheProgramsLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("oneAndAHalf");
    // Arabic is not a language of the program's: it speaks German, its first.
    QTest::newRow("the system's language") << QStringList() << "de"
                                           << "1,5";
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << "en"
                               << "1.5";
    QTest::newRow("--lang de") << QStringList{"--lang", "de"} << "de"
                               << "1,5";
  }

  void latinDigitsInTheProgramsLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, oneAndAHalf);
    std::vector<std::string> options;
    for (const QString& argument : arguments) options.push_back(argument.toStdString());
    ChooseLanguageAndLesson(options);
    QCOMPARE(QString::fromStdString(std::string(sternwirbel::CurrentLanguage())), language);
    QCOMPARE(QLocale().toString(1.5), oneAndAHalf);

    QVERIFY(OpenWindow());
    form_->Aids().Switch->click();
    QVERIFY(form_->Aids().Panel->isVisible());
    QSpinBox* spoke = form_->Aids().SpokeBox;
    for (int degrees : {45, 123, 7}) {
      spoke->setValue(degrees);
      QCOMPARE(spoke->text(), QString::number(degrees));
    }
    // Every number box of the window, whatever it shows.
    const auto boxes = form_->findChildren<QAbstractSpinBox*>();
    QVERIFY(!boxes.isEmpty());
    for (const QAbstractSpinBox* box : boxes) {
      for (QChar c : box->text())
        QVERIFY2(!c.isDigit() || (c >= QLatin1Char('0') && c <= QLatin1Char('9')),
                 qPrintable(box->objectName() + ": " + box->text()));
    }
    CloseWindow();
  }
};

QTEST_MAIN(TestNumberLocale)
#include "tst_numberlocale.moc"
