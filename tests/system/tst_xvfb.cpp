// The real program in a real X server (Xvfb, the xcb platform), driven only by mouse and
// keyboard events sent to the server at the places of the layout, and checked by reading the
// screen back. Every step waits for what it expects to see on the screen, never for a time:
// the program shares the machine with other tests, and a busy machine answers late.

#include <signal.h>

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

#include "programwindows.h"

namespace {

constexpr QRgb kGrey = 0xFF8C8C8C;

// The race of a close request with a start click.
enum class Race { CloseBetweenPressAndRelease, CloseQueuedBehindTheClick, CloseAfterTheClick };
constexpr int kBusyProcesses = 2;    // as many as the test machines have cores
constexpr int kBusySeconds = 120;    // each busy process ends by itself after this
constexpr int kLatestCloseMs = 300;  // a close request follows the click within this
// How long the screen may take to show what a step expects before the test fails.
constexpr int kScreenTimeoutMs = 10000;
// Two reads of the screen this far apart that match: the program has stopped drawing.
constexpr int kStillReadsApartMs = 200;
// How long a paused picture is watched.
constexpr int kPauseWatchMs = 1000;
constexpr quint32 kRaceSeed = 11;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
// The main window's title under the German the test sets (LANG, in its CMakeLists.txt).
constexpr char kWindowTitle[] = "Rotationsdynamik von Sternwirbeln";

using sternwirbel::testing::RunTool;

// The screen positions of the controls by name, as tools/xvfb.sh lists them for the scripts
// (STERNWIRBEL_XVFB_SH names it).
const QMap<QString, QPoint>& ControlPositions() {
  static const QMap<QString, QPoint> positions = [] {
    QMap<QString, QPoint> read;
    const QString lines = RunTool("bash", {"-c", "source \"$0\" && print_control_positions",
                                           QString::fromLocal8Bit(qgetenv("STERNWIRBEL_XVFB_SH"))});
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts)) {
      const QStringList fields = line.split(' ');
      if (fields.size() == 3) read.insert(fields[0], QPoint(fields[1].toInt(), fields[2].toInt()));
    }
    return read;
  }();
  return positions;
}

QPoint At(const char* control) {
  const QString name = QString::fromLatin1(control);
  if (!ControlPositions().contains(name)) qFatal("no screen position for %s", control);
  return ControlPositions().value(name);
}

void MouseAt(QPoint at, const QStringList& actions) {
  RunTool("xdotool",
          QStringList{"mousemove", QString::number(at.x()), QString::number(at.y())} + actions);
}

void Click(QPoint at) { MouseAt(at, {"click", "1"}); }

void Key(const QString& key) { RunTool("xdotool", {"key", key}); }

// The drawing area as the screen shows it. A read that fails fails the test and gives a null
// image: two failed reads must not pass for two equal pictures.
QImage DrawingArea() {
  QProcess import;
  import.start("import", {"-window", "root", "-depth", "8", "ppm:-"});
  const bool read = import.waitForFinished(20000) && import.exitStatus() == QProcess::NormalExit &&
                    import.exitCode() == 0;
  const QImage screen = read ? QImage::fromData(import.readAllStandardOutput(), "PPM") : QImage();
  if (screen.isNull()) {
    // Once: a wait that reads the screen again and again would repeat it.
    if (!QTest::currentTestFailed())
      QTest::qFail("import could not read the screen back", __FILE__, __LINE__);
    return {};
  }
  return screen.copy(QRect(At("zeichenflaeche"), QSize(600, 600)))
      .convertToFormat(QImage::Format_RGB32);
}

// Waits until the drawing area shows a picture that accept() takes and that the program has
// stopped drawing (two reads kStillReadsApartMs apart are the same); returns it, or the last
// picture read once kScreenTimeoutMs have passed.
QImage StillPicture(const std::function<bool(const QImage&)>& accept) {
  QElapsedTimer waited;
  waited.start();
  QImage last = DrawingArea();
  for (;;) {
    QTest::qWait(kStillReadsApartMs);
    QImage now = DrawingArea();
    if (now.isNull() || (now == last && accept(now)) || waited.hasExpired(kScreenTimeoutMs))
      return now;
    last = now;
  }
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

// The info picture's white ground covers the drawing area's place.
bool InfoPageShown(const QImage& area) { return Count(area, kWhite) > 600 * 600 / 2; }

// About 7000 stars over the two grey axes, one in five a 2 x 2 grey box, some overlapping or
// outside; nothing beyond the axes' ends.
struct GalaxyCounts {
  int white;
  int grey;
};
GalaxyCounts CountGalaxy(const QImage& area) { return {Count(area, kWhite), Count(area, kGrey)}; }
bool GalaxyDrawn(const QImage& area) {
  const GalaxyCounts counts = CountGalaxy(area);
  return AxesDrawn(area) && area.pixel(0, 300) == kBlack && area.pixel(300, 0) == kBlack &&
         counts.white > 4000 && counts.white < 6000 && counts.grey > 2000 && counts.grey < 7000;
}

// The galaxy at an inclination of 80 degrees: nothing beyond 57 rows of the middle row, and
// still most stars to be seen.
bool FlatDiscShown(const QImage& area) {
  for (int y = 0; y < 600; ++y)
    if (std::abs(y - 300) > 57)
      for (int x = 0; x < 600; ++x)
        if (area.pixel(x, y) != kBlack) return false;
  return Count(area, kWhite) > 2000;
}

}  // namespace

class TestXvfb : public QObject {
  Q_OBJECT

 private:
  QProcess xvfb_;
  std::unique_ptr<QProcess> program_;
  QString programPath_;

  // The program's main window among its windows, by the title it has under the German the
  // test sets: on a busy machine a window of the program's own was seen mapped beside it and
  // gone a moment later, so the first window found is not the one to close.
  sternwirbel::testing::WindowSearch MainWindow(int boundMs) const {
    return sternwirbel::testing::WaitForWindowOf(
        program_->processId(),
        [](const auto& window) { return window.name == QLatin1String(kWindowTitle); }, boundMs);
  }

  // Starts the program and waits until its window shows the info page, so that clicks find
  // their controls.
  void StartProgram() {
    program_ = std::make_unique<QProcess>();
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->start(programPath_, {});
    QVERIFY(program_->waitForStarted());
    const auto search = MainWindow(kScreenTimeoutMs);
    QVERIFY2(search.found, qPrintable("the program's windows: " +
                                      sternwirbel::testing::WindowNames(search.lastSeen)));
    QTRY_VERIFY_WITH_TIMEOUT(InfoPageShown(DrawingArea()), kScreenTimeoutMs);
  }

  // From the info page to a generated galaxy, drawn to its end.
  void GenerateGalaxy() {
    Click(At("zur-simulation"));
    Click(At("galaxie-erzeugen"));
    QVERIFY(GalaxyDrawn(StillPicture(GalaxyDrawn)));
  }

  // A start button clicked under a generated galaxy: waits until the run has drawn a frame of
  // its own, which the axes are not part of.
  void StartRun(const char* button) {
    Click(At(button));
    QTRY_VERIFY_WITH_TIMEOUT(!AxesDrawn(DrawingArea()), kScreenTimeoutMs);
  }

  // The window manager's close box: a WM_DELETE_WINDOW request to the program's window.
  static QString Wmclose() { return QString::fromLocal8Bit(qgetenv("STERNWIRBEL_WMCLOSE")); }
  // The window is looked up for each request, as the one found at the start may have been
  // replaced since.
  void SendClose() {
    const auto search = MainWindow(kScreenTimeoutMs);
    QVERIFY2(search.found, qPrintable("the program's windows: " +
                                      sternwirbel::testing::WindowNames(search.lastSeen)));
    QCOMPARE(QProcess::execute(Wmclose(), {search.found->id}), 0);
  }

  // Holds the program while the events of act() are queued for it, so that it finds them
  // waiting together, in their order.
  void WhileStopped(const std::function<void()>& act) {
    const auto pid = static_cast<pid_t>(program_->processId());
    ::kill(pid, SIGSTOP);
    act();
    ::kill(pid, SIGCONT);
  }

  // Waits for the program to end; its exit status, or -1. The bound is generous: the program
  // ends at once, but it shares the cores with other tests and, in one case, with busy loops
  // of this test's own (STERNWIRBEL_EXIT_BOUND_MS). How long an ending takes is measured by
  // the benchmarks, not here.
  int ExitStatus() {
    const int boundMs = qEnvironmentVariableIntValue("STERNWIRBEL_EXIT_BOUND_MS");
    if (!program_->waitForFinished(boundMs > 0 ? boundMs : kScreenTimeoutMs)) return -1;
    return program_->exitStatus() == QProcess::NormalExit ? program_->exitCode() : -1;
  }

 private slots:
  void initTestCase() {
    programPath_ = QString::fromLocal8Bit(qgetenv("STERNWIRBEL_PROGRAM"));
    QVERIFY2(QFile::exists(programPath_), "STERNWIRBEL_PROGRAM names the program");
    // Xvfb picks a free display and tells its number: a display chosen here could be held by
    // a server of another test, which the program would then find instead.
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"});
    QVERIFY(xvfb_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xvfb_.canReadLine(), kScreenTimeoutMs);
    qputenv("DISPLAY", ":" + xvfb_.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    StartProgram();
  }

  void cleanupTestCase() {
    if (program_ && program_->state() != QProcess::NotRunning) program_->kill();
    xvfb_.terminate();
    xvfb_.waitForFinished(5000);
  }

  void infoPageAtStart() { QVERIFY(InfoPageShown(DrawingArea())); }

  void blackDrawingAreaAfterZurSimulation() {
    Click(At("zur-simulation"));
    QTRY_COMPARE_WITH_TIMEOUT(Count(DrawingArea(), kBlack), 600 * 600, kScreenTimeoutMs);
  }

  void generationDrawsAxesAndStars() {
    Click(At("galaxie-erzeugen"));
    const QImage area = StillPicture(GalaxyDrawn);
    QVERIFY(AxesDrawn(area));
    QCOMPARE(area.pixel(0, 300), kBlack);
    QCOMPARE(area.pixel(300, 0), kBlack);
    const auto [white, grey] = CountGalaxy(area);
    QVERIFY2(white > 4000 && white < 6000, qPrintable(QString::number(white)));
    QVERIFY2(grey > 2000 && grey < 7000, qPrintable(QString::number(grey)));
  }

  void inclinationFlattensTheDisc() {
    Click(At("inklination"));
    Key("End");
    QVERIFY(FlatDiscShown(StillPicture(FlatDiscShown)));
  }

  void runningAnimationChangesThePicture() {
    StartRun("mit-dunkler-materie");
    const QImage first = DrawingArea();
    QTRY_VERIFY_WITH_TIMEOUT(DrawingArea() != first, kScreenTimeoutMs);
    QVERIFY(!AxesDrawn(DrawingArea()));
  }

  // After "Pause" the run shows one more frame and then holds it.
  void pauseHoldsThePicture() {
    Click(At("pause-weiter"));
    const QImage held = StillPicture([](const QImage&) { return true; });
    QVERIFY(!held.isNull());
    QTest::qWait(kPauseWatchMs);
    QCOMPARE(DrawingArea(), held);
  }

  void weiterResumes() {
    const QImage held = DrawingArea();
    Click(At("pause-weiter"));
    QTRY_VERIFY_WITH_TIMEOUT(DrawingArea() != held, kScreenTimeoutMs);
  }

  void endeEndsTheProgram() {
    Click(At("ende"));
    QCOMPARE(ExitStatus(), 0);
  }

  void closeBoxDuringARunEndsTheProgram() {
    StartProgram();
    GenerateGalaxy();
    StartRun("starre-scheibe");
    SendClose();
    QCOMPARE(ExitStatus(), 0);
  }

  // A close request and a click on "ohne Dunkler Materie" close together, with both cores kept
  // busy. A close handled in the start handler's single pump lets that start's run begin, as a
  // click queued there does, and the next close ends the program; any other close ends it at
  // once. Always with status 0.
  void closeRacingAStartUnderLoad_data() {
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("tries");
    QTest::addColumn<bool>("endsAtTheFirstClose");
    QTest::newRow("close between the start's press and release")
        << int(Race::CloseBetweenPressAndRelease) << 2 << true;
    QTest::newRow("close queued behind the start click")
        << int(Race::CloseQueuedBehindTheClick) << 2 << false;
    QTest::newRow("close 0 to 300 ms after the start click")
        << int(Race::CloseAfterTheClick) << 6 << false;
  }
  void closeRacingAStartUnderLoad() {
    QFETCH(int, race);
    QFETCH(int, tries);
    QFETCH(bool, endsAtTheFirstClose);
    std::vector<std::unique_ptr<QProcess>> load;
    for (int k = 0; k < kBusyProcesses; ++k) {
      load.push_back(std::make_unique<QProcess>());
      load.back()->start("timeout",
                         {QString::number(kBusySeconds), "sh", "-c", "while :; do :; done"});
    }
    const auto stopLoad = qScopeGuard([&] {
      // timeout passes SIGTERM on to its busy loop; a SIGKILL would leave the loop running.
      for (auto& busy : load) {
        busy->terminate();
        busy->waitForFinished();
      }
    });
    QRandomGenerator random(kRaceSeed);
    const QPoint start = At("ohne-dunkler-materie");
    for (int attempt = 1; attempt <= tries; ++attempt) {
      StartProgram();
      if (QTest::currentTestFailed()) return;
      GenerateGalaxy();
      if (QTest::currentTestFailed()) return;
      switch (Race(race)) {
        case Race::CloseBetweenPressAndRelease:
          WhileStopped([&] {
            MouseAt(start, {"mousedown", "1"});
            SendClose();
            MouseAt(start, {"mouseup", "1"});
          });
          break;
        case Race::CloseQueuedBehindTheClick:
          WhileStopped([&] {
            Click(start);
            SendClose();
          });
          break;
        case Race::CloseAfterTheClick:
          Click(start);
          QTest::qWait(static_cast<int>(random.bounded(kLatestCloseMs + 1)));
          SendClose();
          break;
      }
      int status = ExitStatus();
      if (status != 0 && !endsAtTheFirstClose) {
        // A program still ending after the first close has no window left for the second
        // request; its exit status decides.
        if (const auto search = MainWindow(0); search.found)
          QProcess::execute(Wmclose(), {search.found->id});
        status = ExitStatus();
      }
      QVERIFY2(status == 0,
               qPrintable(QStringLiteral("attempt %1: status %2").arg(attempt).arg(status)));
    }
  }
};

QTEST_GUILESS_MAIN(TestXvfb)
#include "tst_xvfb.moc"
