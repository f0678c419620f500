// The real program in a real X server (Xvfb, the xcb platform), driven only by mouse and
// keyboard events sent to the server at the places of the layout, and checked by reading the
// screen back.

#include <QImage>
#include <QProcess>
#include <QtTest>
#include <memory>

namespace {

// Screen positions of the controls: without a window manager the window sits at (0, 0) with
// no frame, so client coordinates are screen coordinates.
const QPoint kZurSimulation(527, 682);
const QPoint kGalaxieErzeugen(772, 176);
const QPoint kMitDunklerMaterie(776, 268);
const QPoint kStarreScheibe(776, 348);
const QPoint kInclinationBar(750, 418);
const QPoint kPauseWeiter(772, 522);
const QPoint kEnde(814, 563);
const QPoint kDrawingArea(8, 8);  // top-left of the drawing area on the screen
constexpr QRgb kGrey = 0xFF8C8C8C;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

void Click(QPoint at) {
  Run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void Key(const QString& key) { Run("xdotool", {"key", key}); }

// The drawing area as the screen shows it.
QImage DrawingArea() {
  QProcess import;
  import.start("import", {"-window", "root", "-depth", "8", "ppm:-"});
  import.waitForFinished(20000);
  const QImage screen = QImage::fromData(import.readAllStandardOutput(), "PPM");
  return screen.copy(QRect(kDrawingArea, QSize(600, 600))).convertToFormat(QImage::Format_RGB32);
}

int Count(const QImage& area, QRgb color) {
  int count = 0;
  for (int y = 0; y < area.height(); ++y)
    for (int x = 0; x < area.width(); ++x) count += area.pixel(x, y) == color;
  return count;
}

bool AxesDrawn(const QImage& area) {
  for (int k = 1; k < 600; ++k) {
    for (QRgb pixel : {area.pixel(k, 300), area.pixel(300, k)})
      if (pixel != kGrey && pixel != kWhite) return false;
  }
  return true;
}

}  // namespace

class TestXvfb : public QObject {
  Q_OBJECT

 private:
  QProcess xvfb_;
  std::unique_ptr<QProcess> program_;
  QString programPath_;

  void StartProgram() {
    program_ = std::make_unique<QProcess>();
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->start(programPath_, {});
    QVERIFY(program_->waitForStarted());
    const QString window = Run("xdotool", {"search", "--sync", "--onlyvisible", "--name",
                                           "Rotationsdynamik von Sternwirbeln"});
    QVERIFY(!window.isEmpty());
    QTest::qWait(300);
  }

  // Waits up to a second for the program to end; its exit status, or -1.
  int ExitStatusWithinOneSecond() {
    if (!program_->waitForFinished(1000)) return -1;
    return program_->exitStatus() == QProcess::NormalExit ? program_->exitCode() : -1;
  }

 private slots:
  void initTestCase() {
    programPath_ = QString::fromLocal8Bit(qgetenv("STERNWIRBEL_PROGRAM"));
    QVERIFY2(QFile::exists(programPath_), "STERNWIRBEL_PROGRAM names the program");
    const QString display =
        QStringLiteral(":%1").arg(150 + QCoreApplication::applicationPid() % 100);
    xvfb_.start("Xvfb", {display, "-screen", "0", "1280x1024x24", "-noreset"});
    QVERIFY(xvfb_.waitForStarted());
    qputenv("DISPLAY", display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QTRY_VERIFY_WITH_TIMEOUT(QProcess::execute("xdpyinfo", {"-display", display}) == 0, 10000);
    StartProgram();
  }

  void cleanupTestCase() {
    if (program_ && program_->state() != QProcess::NotRunning) program_->kill();
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
  }

  void infoPageAtStart() {
    const QImage area = DrawingArea();
    // The info picture's white ground covers the drawing area's place.
    QVERIFY(Count(area, kWhite) > 600 * 600 / 2);
  }

  void blackDrawingAreaAfterZurSimulation() {
    Click(kZurSimulation);
    QTest::qWait(300);
    QCOMPARE(Count(DrawingArea(), kBlack), 600 * 600);
  }

  void generationDrawsAxesAndStars() {
    Click(kGalaxieErzeugen);
    QTest::qWait(600);
    const QImage area = DrawingArea();
    QVERIFY(AxesDrawn(area));
    QCOMPARE(area.pixel(0, 300), kBlack);
    QCOMPARE(area.pixel(300, 0), kBlack);
    const int white = Count(area, kWhite);
    const int grey = Count(area, kGrey);
    // About 7000 stars, one in five a 2 x 2 grey box, some overlapping or outside.
    QVERIFY2(white > 4000 && white < 6000, qPrintable(QString::number(white)));
    QVERIFY2(grey > 2000 && grey < 7000, qPrintable(QString::number(grey)));
  }

  void inclinationFlattensTheDisc() {
    Click(kInclinationBar);
    Key("End");
    QTest::qWait(500);
    const QImage area = DrawingArea();
    for (int y = 0; y < 600; ++y)
      if (std::abs(y - 300) > 57)
        for (int x = 0; x < 600; ++x) QCOMPARE(area.pixel(x, y), kBlack);
    QVERIFY(Count(area, kWhite) > 2000);
  }

  void runningAnimationChangesThePicture() {
    Click(kMitDunklerMaterie);
    QTest::qWait(400);
    const QImage first = DrawingArea();
    QTest::qWait(300);
    const QImage second = DrawingArea();
    QVERIFY(first != second);
    QVERIFY(!AxesDrawn(second));
  }

  void pauseHoldsThePicture() {
    Click(kPauseWeiter);
    QTest::qWait(300);
    const QImage first = DrawingArea();
    QTest::qWait(1000);
    QCOMPARE(DrawingArea(), first);
  }

  void weiterResumes() {
    Click(kPauseWeiter);
    QTest::qWait(300);
    const QImage first = DrawingArea();
    QTest::qWait(300);
    QVERIFY(DrawingArea() != first);
  }

  void endeEndsTheProgram() {
    Click(kEnde);
    QCOMPARE(ExitStatusWithinOneSecond(), 0);
  }

  void closeBoxDuringARunEndsTheProgram() {
    StartProgram();
    Click(kZurSimulation);
    Click(kGalaxieErzeugen);
    Click(kStarreScheibe);
    QTest::qWait(500);
    const QString window =
        Run("xdotool", {"search", "--onlyvisible", "--name", "Rotationsdynamik von Sternwirbeln"});
    QVERIFY(!window.isEmpty());
    QCOMPARE(QProcess::execute(QString::fromLocal8Bit(qgetenv("STERNWIRBEL_WMCLOSE")),
                               {window.split('\n').first()}),
             0);
    QCOMPARE(ExitStatusWithinOneSecond(), 0);
  }
};

QTEST_GUILESS_MAIN(TestXvfb)
#include "tst_xvfb.moc"
