// The program starts in the language of the user's settings (here LANG alone, as the test is
// run once per language) or of --lang: the real program in Xvfb, read back through the X
// server (its window's name, the info page's heading on the screen), and the window as
// start-up makes it in this process (its captions).

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "model/galaxystate.h"
#include "programwindows.h"
#include "ui/imagewidget.h"
#include "ui/resources/infolayout.h"
#include "ui/resources/infotypography.h"
#include "ui/startup.h"
#include "ui/unit1.h"

namespace {

// How long the server, the window and its heading may take to appear: a bound for a machine
// busy with a parallel test run, not a wait (each check returns as soon as it holds).
constexpr int kStartBoundMs = 60000;

struct Expected {
  const char* title;
  const char* generate;        // Button1
  const char* withDarkMatter;  // Button3
  const char* spiral;          // Label4
  const char* heading;         // the info page's
  const char* cancel;          // Qt's own button, in a message box and the file dialog
};

const Expected kGerman{"Rotationsdynamik von Sternwirbeln",
                       "Galaxie erzeugen",
                       "mit Dunkler Materie",
                       "Spiralstruktur der Galaxie",
                       "Die Rotation der Spiralgalaxien",
                       "Abbrechen"};
const Expected kEnglish{
    "Rotation of Spiral Galaxies",     "Create galaxy", "With dark matter", "Spiral structure",
    "The Rotation of Spiral Galaxies", "Cancel"};

// The languages the test is run with: LANG as ctest sets it.
const Expected* ExpectedForLang() {
  const QByteArray lang = qgetenv("LANG");
  if (lang == "en_US.UTF-8") return &kEnglish;
  if (lang == "de_DE.UTF-8") return &kGerman;
  return nullptr;
}

const Expected* ExpectedFor(const QString& language) {
  if (language == "en") return &kEnglish;
  if (language == "de") return &kGerman;
  return ExpectedForLang();
}

// The heading box of the info picture with text drawn in it as the picture draws its heading.
QImage HeadingPicture(const QString& text) {
  QImage picture(infolayout::kHeadingBox.size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setFont(InfoFont(infolayout::kHeadingPixels, true));
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(0, 0), infolayout::kHeadingBox.size()), Qt::AlignCenter, text);
  return picture;
}

}  // namespace

class TestStartLanguage : public QObject {
  Q_OBJECT

 private:
  QProcess xvfb_;

  // The heading box of the info page as the screen shows it: the window without a window
  // manager at (0, 0), Image2 at (0, 16) in Panel7 at (8, 8).
  QImage ScreenHeading() {
    QProcess import;
    const QRect box = infolayout::kHeadingBox.translated(8, 8 + 16);
    import.start(
        "import",
        {"-window", "root", "-crop",
         QStringLiteral("%1x%2+%3+%4").arg(box.width()).arg(box.height()).arg(box.x()).arg(box.y()),
         "-depth", "8", "ppm:-"});
    import.waitForFinished(20000);
    return QImage::fromData(import.readAllStandardOutput(), "PPM")
        .convertToFormat(QImage::Format_RGB32);
  }

  // Rows: the arguments, and the language they choose ("": the one of LANG).
  static void StartRows() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::newRow("the user's settings") << QStringList{} << "";
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << "en";
    QTest::newRow("--lang de") << QStringList{"--lang", "de"} << "de";
    QTest::newRow("a lesson in English") << QStringList{"--sterne", "5000", "--lang=en"} << "en";
  }

 private slots:
  void initTestCase() {
    QVERIFY2(ExpectedForLang(), "LANG is en_US.UTF-8 or de_DE.UTF-8");
    QVERIFY2(qgetenv("LANGUAGE").isNull() && qgetenv("LC_ALL").isNull() &&
                 qgetenv("LC_MESSAGES").isNull(),
             "LANG alone names the language");
    PrepareApplication(*qApp);
    // Xvfb picks a free display and tells its number.
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"});
    QVERIFY(xvfb_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xvfb_.canReadLine(), kStartBoundMs);
    // For the program and the X tools; this process stays on its own platform.
    qputenv("DISPLAY", ":" + xvfb_.readLine().trimmed());
  }

  void cleanupTestCase() {
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
  }

  // The window as app/main.cpp makes it, in this process.
  void windowInProcess_data() { StartRows(); }
  void windowInProcess() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    const Expected& expected = *ExpectedFor(language);
    std::vector<std::string> words;
    for (const QString& word : arguments) words.push_back(word.toStdString());
    const sternwirbel::LessonReading reading = ChooseLanguageAndLesson(words);
    QVERIFY(reading.messages.empty());
    auto state = std::make_unique<sternwirbel::GalaxyState>();
    TForm1 form(*state);
    QCOMPARE(form.windowTitle(), QString::fromUtf8(expected.title));
    QCOMPARE(form.Button1->text(), QString::fromUtf8(expected.generate));
    QCOMPARE(form.Button3->text(), QString::fromUtf8(expected.withDarkMatter));
    QCOMPARE(form.Label4->text(), QString::fromUtf8(expected.spiral));
    QCOMPARE(form.Image2->Picture().copy(infolayout::kHeadingBox),
             HeadingPicture(QString::fromUtf8(expected.heading)));
    // Qt's own dialogs speak the same language: the standard buttons of a message box (as the
    // error box has) and of the file dialog of "Bild speichern".
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(expected.cancel));
    QFileDialog files(&form);
    files.setOption(QFileDialog::DontUseNativeDialog);
    const auto* buttons = files.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(expected.cancel));
  }

  // The real program: its window's name and the heading on the screen.
  void realProgram_data() { StartRows(); }
  void realProgram() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    const Expected& expected = *ExpectedFor(language);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QString::fromLocal8Bit(qgetenv("STERNWIRBEL_PROGRAM")), arguments);
    QVERIFY(program.waitForStarted());
    const auto stop = qScopeGuard([&] {
      program.kill();
      program.waitForFinished(5000);
    });
    // The main window is the one whose name is the title.
    const QString title = QString::fromUtf8(expected.title);
    const auto search = sternwirbel::testing::WaitForWindowOf(
        program.processId(), [&](const auto& window) { return window.name == title; },
        kStartBoundMs);
    QVERIFY2(search.found, qPrintable("the program's windows: " +
                                      sternwirbel::testing::WindowNames(search.lastSeen)));
    // The screen may show the info page half drawn at first: wait for the whole heading.
    QTRY_COMPARE_WITH_TIMEOUT(ScreenHeading(), HeadingPicture(QString::fromUtf8(expected.heading)),
                              kStartBoundMs);
  }
};

QTEST_MAIN(TestStartLanguage)
#include "tst_startlanguage.moc"
