// The lesson group of the real panel on the offscreen platform: every worksheet step's code,
// typed as a pupil types it, opens its step with no message in the state its query names; a bad
// code's message names it; "QR-Code" shows the lesson's link as a QR code that zbarimg reads back
// as that link, or without the site's address the step's code; "Link kopieren" says that it has
// copied until the lesson changes; "Arbeitsblätter" opens the worksheets beside the build, or says
// where it looked.

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "handlers/lesson.h"
#include "handlers/lessoncodes.h"
#include "handlers/lessonlink.h"
#include "handlers/texts.h"
#include "ui/aidspanel.h"
#include "ui/panelwidget.h"
#include "ui/resources/qttext.h"
#include "ui/unit1.h"
#include "windowfixture.h"

using namespace sternwirbel;

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A code as a pupil may type it: lower case, a space for the dash.
QString AsTyped(std::string_view code) {
  return FromView(code).toLower().replace(QLatin1Char('-'), QLatin1Char(' '));
}

// What zbarimg reads in the picture: each symbol's text, without its type.
QStringList DecodedQrCodes(const QImage& picture) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("qr.png"));
  if (!picture.save(path, "PNG")) return {};
  QProcess zbar;
  zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), path});
  if (!zbar.waitForFinished(60000)) return {};
  return QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class TestLessonCodes : public QObject, WindowFixture {
  Q_OBJECT

 public slots:
  // Stands in for the browser: QDesktopServices hands file links here.
  void OpenedInBrowser(const QUrl& url) { opened_ << url; }

 private:
  QList<QUrl> opened_;

 private slots:
  void initTestCase() {
    PrepareApplicationOnce();
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty(),
             "zbarimg (zbar-tools, tools/packages.sh) reads the QR codes back");
  }
  void init() {
    QVERIFY(OpenWindow());
    QTest::mouseClick(form_->Aids().Switch, Qt::LeftButton);
  }
  void cleanup() { CloseWindow(); }

  // Every code of the table, in the window as it starts: the step's lesson, read back from the
  // controls, is the lesson of its query, and a step with a start runs its law.
  void everyCodeOpensItsStep_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("query");
    for (const LessonCode& entry : LessonCodes())
      QTest::newRow(entry.code.data()) << AsTyped(entry.code) << FromView(entry.query);
  }
  void everyCodeOpensItsStep() {
    QFETCH(QString, typed);
    QFETCH(QString, query);
    const LessonReading expected = ReadLesson(ParametersFromQuery(query.toStdString()));
    QVERIFY(expected.messages.empty());
    AidsPanel& aids = form_->Aids();
    QTest::keyClicks(aids.LessonCodeBox, typed);
    QCOMPARE(aids.LessonCodeBox->text(), typed);
    // The step's state is read once its run has begun (a step with a start returns from the
    // click only when that run ends), then "Ende" ends the run and the program.
    std::optional<Lesson> opened;
    bool infoShown = true;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
      if (expected.lesson.start.Given() && state_->RunningLoops == 0) return;
      watch.stop();
      opened = aids.Handlers().CurrentLesson();
      infoShown = form_->Panel7->isVisible();
      QTest::mouseClick(form_->Button2, Qt::LeftButton);
    });
    QTimer::singleShot(0, this, [&] {
      watch.start();
      QTest::mouseClick(aids.OpenLessonCodeButton, Qt::LeftButton);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    QVERIFY(opened.has_value());
    QCOMPARE(QString::fromStdString(LessonQuery(*opened)),
             QString::fromStdString(LessonQuery(expected.lesson)));
    QVERIFY(*opened == expected.lesson);
    QVERIFY(!infoShown);
  }

  // Enter in the box opens the code too; a code the table does not have gives a message that
  // names it as typed, and nothing changes.
  void enterAndABadCode() {
    AidsPanel& aids = form_->Aids();
    const Lesson before = aids.Handlers().CurrentLesson();
    QTest::keyClicks(aids.LessonCodeBox, QStringLiteral("B9-7"));
    QTest::keyClick(aids.LessonCodeBox, Qt::Key_Return);
    QCOMPARE(errors_.size(), 1);
    QVERIFY2(errors_.front().contains(QStringLiteral("„B9-7“")), qPrintable(errors_.front()));
    QVERIFY(aids.Handlers().CurrentLesson() == before);
    aids.LessonCodeBox->setText(QStringLiteral("a4.1"));
    QTest::keyClick(aids.LessonCodeBox, Qt::Key_Enter);
    QCOMPARE(errors_.size(), 1);
    QVERIFY(aids.Handlers().CurrentLesson() ==
            ReadLesson(ParametersFromQuery(*LessonQueryOfCode("A4-1"))).lesson);
  }

  // With the site's address the QR code reads back as the lesson's absolute link, and the
  // step's code stands beside it; without, no QR code, the code large and the note why.
  void qrCodeShowsTheLink_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("code");
    QTest::newRow("a step, with the address") << "https://schule.example/sternwirbel/"
                                              << "A2-1";
    QTest::newRow("a step, without") << ""
                                     << "A3-1";
    QTest::newRow("no step, with the address") << "http://10.1.2.3:8600/"
                                               << "";
  }
  void qrCodeShowsTheLink() {
    QFETCH(QString, address);
    QFETCH(QString, code);
    AidsPanel& aids = form_->Aids();
    aids.SetSiteAddress(address);
    if (!code.isEmpty()) {
      aids.LessonCodeBox->setText(code);
      QTest::mouseClick(aids.OpenLessonCodeButton, Qt::LeftButton);
    } else {
      aids.SpokeBox->setValue(123);
    }
    QVERIFY2(errors_.isEmpty(), qPrintable(errors_.join('\n')));
    const Lesson lesson = aids.Handlers().CurrentLesson();
    QTest::mouseClick(aids.QrCodeButton, Qt::LeftButton);
    QVERIFY(aids.QrDialog != nullptr && aids.QrDialog->isVisible());
    const auto* picture = aids.QrDialog->findChild<QLabel*>(QStringLiteral("QrPicture"));
    const auto* codeText = aids.QrDialog->findChild<QLabel*>(QStringLiteral("QrCodeText"));
    const auto* note = aids.QrDialog->findChild<QLabel*>(QStringLiteral("QrNote"));
    QCOMPARE(codeText->isVisible(), !code.isEmpty());
    QCOMPARE(codeText->text(), code);
    QCOMPARE(note->isVisible(), address.isEmpty());
    QCOMPARE(picture->isVisible(), !address.isEmpty());
    const QString link = aids.QrDialog->findChild<QLabel*>(QStringLiteral("QrLink"))->text();
    if (address.isEmpty()) {
      QCOMPARE(link, QString::fromStdString(LessonQuery(lesson)));
      return;
    }
    QCOMPARE(link, QString::fromStdString(LessonLink(address.toStdString(), lesson)));
    QVERIFY(link.startsWith(address + '?'));
    QCOMPARE(DecodedQrCodes(picture->pixmap().toImage()), QStringList{link});
  }

  // "Link kopieren" says "kopiert" after copying and its own caption again once the lesson
  // changes; the command it copies names this program by its full path, since the PATH does
  // not find a test as sternwirbel.
  void copyLinkSaysCopied() {
    AidsPanel& aids = form_->Aids();
    const QString caption = QtText(TextId::CopyLink);
    QCOMPARE(aids.CopyLinkButton->text(), caption);
    QTest::mouseClick(aids.CopyLinkButton, Qt::LeftButton);
    QCOMPARE(aids.CopyLinkButton->text(), QtText(TextId::LinkCopied));
    QVERIFY(aids.CopyLinkButton->text().contains(QStringLiteral("kopiert")));
    aids.SpokeBox->setValue(40);
    QCOMPARE(aids.CopyLinkButton->text(), caption);
  }

  // Beside a build the worksheets are <folder of the program>/../worksheets/index.html; without
  // them the message names every place looked at.
  void worksheetsOpenInTheBrowser() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "OpenedInBrowser");
    const QString folder =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../worksheets"));
    const QString index = folder + QStringLiteral("/index.html");
    QVERIFY2(!QFileInfo::exists(index), qPrintable(index));
    AidsPanel& aids = form_->Aids();
    QTest::mouseClick(aids.WorksheetsButton, Qt::LeftButton);
    QCOMPARE(errors_.size(), 1);
    QVERIFY2(errors_.front().contains(index), qPrintable(errors_.front()));
    QVERIFY2(
        errors_.front().contains(QStringLiteral("share/doc/sternwirbel/worksheets/index.html")),
        qPrintable(errors_.front()));
    QVERIFY(opened_.isEmpty());
    QVERIFY(QDir().mkpath(folder));
    QFile sheet(index);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.close();
    QTest::mouseClick(aids.WorksheetsButton, Qt::LeftButton);
    QDir(folder).removeRecursively();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(errors_.size(), 1);
    QCOMPARE(opened_, QList<QUrl>{QUrl::fromLocalFile(index)});
  }
};

QTEST_MAIN(TestLessonCodes)
#include "tst_lessoncodes.moc"
