// The real program in a real X server (Xvfb, the xcb platform), driven only by mouse and
// keyboard events sent to the server at the places of the layout, and checked by reading the
// screen back.

#include <signal.h>

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr QRgb kGrey = 0xFF8C8C8C;

// The race of a close request with a start click.
enum class Race { CloseBetweenPressAndRelease, CloseQueuedBehindTheClick, CloseAfterTheClick };
constexpr int kBusyProcesses = 2;       // as many as the test machines have cores
constexpr int kBusySeconds = 120;       // each busy process ends by itself after this
constexpr int kGenerationWaitMs = 800;  // "Galaxie erzeugen" has drawn its galaxy
constexpr int kLatestCloseMs = 300;     // a close request follows the click within this
constexpr quint32 kRaceSeed = 11;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return {};
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The screen positions of the controls by name, as tools/xvfb.sh lists them for the scripts
// (STERNWIRBEL_XVFB_SH names it).
const QMap<QString, QPoint>& ControlPositions() {
  static const QMap<QString, QPoint> positions = [] {
    QMap<QString, QPoint> read;
    const QString lines = Run("bash", {"-c", "source \"$0\" && print_control_positions",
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
  Run("xdotool",
      QStringList{"mousemove", QString::number(at.x()), QString::number(at.y())} + actions);
}

void Click(QPoint at) { MouseAt(at, {"click", "1"}); }

void Key(const QString& key) { Run("xdotool", {"key", key}); }

// The drawing area as the screen shows it.
QImage DrawingArea() {
  QProcess import;
  import.start("import", {"-window", "root", "-depth", "8", "ppm:-"});
  import.waitForFinished(20000);
  const QImage screen = QImage::fromData(import.readAllStandardOutput(), "PPM");
  return screen.copy(QRect(At("zeichenflaeche"), QSize(600, 600)))
      .convertToFormat(QImage::Format_RGB32);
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
  QString window_;  // the program's window id, decimal

  void StartProgram() {
    program_ = std::make_unique<QProcess>();
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->start(programPath_, {});
    QVERIFY(program_->waitForStarted());
    window_ = Run("xdotool", {"search", "--sync", "--onlyvisible", "--name",
                              "Rotationsdynamik von Sternwirbeln"})
                  .split('\n')
                  .first();
    QVERIFY(!window_.isEmpty());
    QTest::qWait(300);
  }

  // The window manager's close box: a WM_DELETE_WINDOW request to the program's window.
  void SendClose() {
    QCOMPARE(QProcess::execute(QString::fromLocal8Bit(qgetenv("STERNWIRBEL_WMCLOSE")), {window_}),
             0);
  }

  // Holds the program while the events of act() are queued for it, so that it finds them
  // waiting together, in their order.
  void WhileStopped(const std::function<void()>& act) {
    const auto pid = static_cast<pid_t>(program_->processId());
    ::kill(pid, SIGSTOP);
    act();
    ::kill(pid, SIGCONT);
  }

  // Waits up to a second for the program to end (STERNWIRBEL_EXIT_BOUND_MS may give a longer
  // bound for builds whose exit does more work of its own); its exit status, or -1.
  int ExitStatusWithinOneSecond() {
    const int boundMs = qEnvironmentVariableIntValue("STERNWIRBEL_EXIT_BOUND_MS");
    if (!program_->waitForFinished(boundMs > 0 ? boundMs : 1000)) return -1;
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
    Click(At("zur-simulation"));
    QTest::qWait(300);
    QCOMPARE(Count(DrawingArea(), kBlack), 600 * 600);
  }

  void generationDrawsAxesAndStars() {
    Click(At("galaxie-erzeugen"));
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
    Click(At("inklination"));
    Key("End");
    QTest::qWait(500);
    const QImage area = DrawingArea();
    for (int y = 0; y < 600; ++y)
      if (std::abs(y - 300) > 57)
        for (int x = 0; x < 600; ++x) QCOMPARE(area.pixel(x, y), kBlack);
    QVERIFY(Count(area, kWhite) > 2000);
  }

  void runningAnimationChangesThePicture() {
    Click(At("mit-dunkler-materie"));
    QTest::qWait(400);
    const QImage first = DrawingArea();
    QTest::qWait(300);
    const QImage second = DrawingArea();
    QVERIFY(first != second);
    QVERIFY(!AxesDrawn(second));
  }

  void pauseHoldsThePicture() {
    Click(At("pause-weiter"));
    QTest::qWait(300);
    const QImage first = DrawingArea();
    QTest::qWait(1000);
    QCOMPARE(DrawingArea(), first);
  }

  void weiterResumes() {
    Click(At("pause-weiter"));
    QTest::qWait(300);
    const QImage first = DrawingArea();
    QTest::qWait(300);
    QVERIFY(DrawingArea() != first);
  }

  void endeEndsTheProgram() {
    Click(At("ende"));
    QCOMPARE(ExitStatusWithinOneSecond(), 0);
  }

  void closeBoxDuringARunEndsTheProgram() {
    StartProgram();
    Click(At("zur-simulation"));
    Click(At("galaxie-erzeugen"));
    Click(At("starre-scheibe"));
    QTest::qWait(500);
    SendClose();
    QCOMPARE(ExitStatusWithinOneSecond(), 0);
  }

  // A close request and a click on "ohne Dunkler Materie" close together, with both cores kept
  // busy. A close handled in the start handler's single pump lets that start's run begin, as a
  // click queued there does, and the next close ends the program; any other close ends it at
  // once. Always with status 0, within a second.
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
      Click(At("zur-simulation"));
      Click(At("galaxie-erzeugen"));
      QTest::qWait(kGenerationWaitMs);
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
      int status = ExitStatusWithinOneSecond();
      if (status != 0 && !endsAtTheFirstClose) {
        SendClose();
        status = ExitStatusWithinOneSecond();
      }
      QVERIFY2(status == 0,
               qPrintable(QStringLiteral("attempt %1: status %2").arg(attempt).arg(status)));
    }
  }
};

QTEST_GUILESS_MAIN(TestXvfb)
#include "tst_xvfb.moc"
