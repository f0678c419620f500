// The animation loops through a scripted window: the frame-loop protocol, the flags and their
// writers, nesting, the star positions of both laws, pacing and the nesting bound.

#include <QtTest>
#include <cmath>
#include <optional>

#include "galaxyfixture.h"
#include "model/animation.h"
#include "model/base/polarangle.h"
#include "model/frame/mapping.h"
#include "model/inclinationview.h"
#include "rasterprobe.h"

using namespace sternwirbel;
using namespace std::chrono_literals;

namespace {

// The grey the tests expect for a lit star pixel. The screen checks compare exact colours, so the
// drawing code and this value must agree.
constexpr TColor kGrey = 0x8C8C8C;

// A galaxy of one pixel star on a circle of radius 300 units about the centre, starting on the
// positive x axis: every frame moves it several pixels, so each frame number shows.
void MakeOneStarGalaxy(GalaxyState& state) {
  // The star table counts from 1, so a galaxy of one star lives in Stars[1].
  state.StarCount = 1;
  TStar& star = state.Stars[1];
  // Resetting the record first leaves the fields not set below, Phase among them, at zero, so the
  // star begins at angle 0.
  star = TStar{};
  star.X = 300;
  star.A = 300;
  star.B = 300;
  star.CosTilt = 1;
  star.Kind = 1;
  // The two laws get speeds that differ by a factor of two, so the pixel of a later frame shows
  // which law moved the star.
  star.OmegaDark = 0.012;
  star.OmegaNoDark = 0.024;
}

// Works out the expected pixel from the frame number alone, not from the frame before. At speed
// 40, frame 3 has the elapsed value 40 * 3 / 120 = 1, so with omega 0.012 the star stands at theta
// 0.012. Phase is taken as 0.
QPoint DifferentialPixel(int speed, std::int64_t frame, double omega, double cosInclination = 1) {
  const double theta = ElapsedValue(speed, frame) * omega;
  const ScreenPoint at =
      MapToScreen(0.83, cosInclination, 300 * std::cos(theta), 300 * std::sin(theta));
  return {at.px, at.py};
}

// Expected pixel in the rigid disc, seen face-on, for a turn of phi. The radius on screen is 300 *
// 0.83 = 249 pixels about (300, 300), so phi 0 gives (549, 300). The sine is subtracted because
// screen rows count downwards.
QPoint RigidPixel(double phi) {
  const double r = 300 * 0.83;
  return {300 + Round(r * std::cos(phi)), 300 - Round(r * std::sin(phi))};
}

// The one lit pixel of the screen, if exactly one is lit.
std::optional<QPoint> LitPixel(const Raster& screen) {
  // An empty result has two causes: no pixel is lit, or a second one was found. Callers that
  // record frames turn both into (-1, -1), which matches no expected pixel.
  std::optional<QPoint> found;
  for (int y = 0; y < screen.Height(); ++y)
    for (int x = 0; x < screen.Width(); ++x)
      if (screen.ColorAt(x, y) != clBlack) {
        if (found) return std::nullopt;
        found = QPoint(x, y);
      }
  return found;
}

// A scripted run on the one-star galaxy, recording the star's pixel in every frame.
struct OneStarRun : GalaxyFixture {
  // The callback holds this, so a run has to stay where it was constructed for as long as the host
  // can flush.
  OneStarRun() {
    MakeOneStarGalaxy(*state);
    host.onFlush = [this](int flush) {
      shown.push_back(LitPixel(host.screen).value_or(QPoint(-1, -1)));
      startsAtFlush.push_back(state->AnimationStarts);
      // The step is posted, not called, so it runs when the loop next handles messages. The frame
      // just flushed is already recorded, and a change scripted under 3 can show in frame 4 at the
      // earliest. Flush numbers run on when a second animation starts on the same host.
      if (auto step = script.find(flush); step != script.end()) host.Post(step->second);
    };
  }
  std::map<int, FakeHost::Message> script;  // posted after the given flush
  // One entry per flush, so shown[n - 1] belongs to flush n. A test that sets its own onFlush
  // replaces the recording and the script, and must fill this list itself if it needs it.
  QList<QPoint> shown;
  // The nesting depth at each flush, which tells whether a frame came from an inner or an outer
  // run.
  QList<int> startsAtFlush;
};

}  // namespace

// Each test drives a start function that returns only when its loop has ended. The loop draws a
// frame, the host's flush callback inspects it and posts the next user action, and the loop's own
// message handling runs that action. A script therefore has to post an end request at some point,
// or the start does not return.
class TestAnimation : public QObject {
  Q_OBJECT

  // Runs stacked one inside the other before the user acts: well below the nesting bound, and
  // with the bound reached, where the next start is taken over instead of nested. The user
  // sees the same either way.
  static void AddStackedRunsRows() {
    QTest::addColumn<int>("stacked");
    QTest::newRow("below the bound") << 9;
    // One below the limit, so that the next start takes the last free level and the one after it
    // meets the bound.
    QTest::newRow("at the bound") << kMaxNestedAnimations - 1;
  }

 private slots:
  void differentialFramesAdvanceFromTheFirst() {
    OneStarRun run;
    // The request is handled after flush 5 and before a sixth frame, so exactly five frames are
    // expected.
    run.script[5] = [&] { RequestEnd(*run.state); };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    QList<QPoint> expected;
    // The first frame shown is number 1, not 0, so the star has already left its starting angle by
    // one step.
    for (int n = 1; n <= 5; ++n) expected << DifferentialPixel(40, n, 0.012);
    QCOMPARE(run.shown, expected);
    // The flag stays set after the run. Outer loops depend on this, since they read the same flag
    // once an inner run returns.
    QVERIFY(run.state->StopRequested);
    QCOMPARE(run.state->AnimationStarts, 0);
  }

  void theLawChoosesTheAngularSpeed() {
    OneStarRun run;
    run.script[3] = [&] { RequestEnd(*run.state); };
    StartDifferentialRotation(*run.state, run.host, Law::WithoutDarkMatter);
    // Frame 3 at speed 40 has the elapsed value 1, so the star must stand at 0.024, twice the
    // angle it has with dark matter.
    QCOMPARE(run.shown.last(), DifferentialPixel(40, 3, 0.024));
    QCOMPARE(run.state->DarkWeight, 0);
    QCOMPARE(run.state->NoDarkWeight, 1);
  }

  void pauseShowsOneMoreFrameAndHoldsTheFrameNumber() {
    OneStarRun run;
    // The pause is handled after flush 3, yet frame 4 is still drawn before the loop waits, hence
    // the four frames checked in the idle callback.
    run.script[3] = [&] { run.state->Paused = true; };
    run.script[6] = [&] { RequestEnd(*run.state); };
    int idleWaits = 0;
    run.host.onIdle = [&] {
      // Nothing is drawn while the loop waits, whatever else the user does; the second idle
      // wait brings "Weiter".
      QCOMPARE(run.shown.size(), 4);
      if (++idleWaits == 1)
        run.host.Post([&] { run.state->Speed = 40; });
      else
        run.host.Post([&] { run.state->Paused = false; });
    };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    QCOMPARE(idleWaits, 2);
    QList<QPoint> expected;
    // The sequence has no gap and no repeat: frame 5 follows frame 4 after both idle waits, so
    // waiting does not advance the frame number.
    for (int n = 1; n <= 6; ++n) expected << DifferentialPixel(40, n, 0.012);
    QCOMPARE(run.shown, expected);
  }

  void aRunStartedWhilePausedShowsItsFirstFrameAndWaits() {
    OneStarRun run;
    run.state->Paused = true;
    run.host.onIdle = [&] {
      QCOMPARE(run.shown, QList<QPoint>{RigidPixel(0)});
      // Ending from the idle wait must not draw again, so the list keeps its single frame.
      run.host.Post([&] { RequestEnd(*run.state); });
    };
    StartRigidRotation(*run.state, run.host);
    QCOMPARE(run.shown.size(), 1);
  }

  void speedChangeJumpsEveryStar() {
    OneStarRun run;
    // The angle is speed times the whole frame number, so a new speed rescales all the time passed
    // so far. From frame 3 at speed 40 to frame 4 at speed 100 the elapsed value leaps from 1 to
    // 400 / 120, about 3.33.
    run.script[3] = [&] { run.state->Speed = 100; };
    run.script[5] = [&] { run.state->Speed = 0; };
    run.script[6] = [&] { RequestEnd(*run.state); };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    // The last point is the star at angle 0: speed 0 makes the elapsed value 0 whatever the frame
    // number, which leaves x = 300 + 249 = 549.
    const QList<QPoint> expected{DifferentialPixel(40, 1, 0.012),  DifferentialPixel(40, 2, 0.012),
                                 DifferentialPixel(40, 3, 0.012),  DifferentialPixel(100, 4, 0.012),
                                 DifferentialPixel(100, 5, 0.012), QPoint(549, 300)};
    QCOMPARE(run.shown, expected);
  }

  void speedZeroShowsTheGeneratedGalaxy() {
    GalaxyFixture galaxy(12);
    galaxy.Generate();
    // Going to 1 degree and back to 0 leaves the still picture as ApplyInclination shows it at 0
    // degrees. That picture is the reference for the animated frame.
    ApplyInclination(*galaxy.state, galaxy.host, 1);
    ApplyInclination(*galaxy.state, galaxy.host, 0);
    const Raster still = galaxy.host.screen;
    galaxy.state->Speed = 0;
    // Set only after the generation and the inclination changes, so that their flushes do not
    // queue end requests that the run would meet.
    galaxy.host.onFlush = [&](int) { galaxy.host.Post([&] { RequestEnd(*galaxy.state); }); };
    StartDifferentialRotation(*galaxy.state, galaxy.host, Law::WithDarkMatter);
    QVERIFY(SamePixels(still, galaxy.host.screen));
  }

  void emptyTableDrawsRecordOne() {
    GalaxyFixture galaxy;
    galaxy.host.onFlush = [&](int) { galaxy.host.Post([&] { RequestEnd(*galaxy.state); }); };
    // With no stars in the table the differential loop still draws record 1. Its zero position
    // puts a box of two by two pixels at the centre.
    StartDifferentialRotation(*galaxy.state, galaxy.host, Law::WithDarkMatter);
    int grey = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 600; ++x) {
        const bool box = (x == 299 || x == 300) && (y == 299 || y == 300);
        QCOMPARE(galaxy.host.screen.ColorAt(x, y), box ? kGrey : clBlack);
        grey += box;
      }
    QCOMPARE(grey, 4);

    // The rigid disc has nothing to draw.
    galaxy.host.screen.Fill(clWhite);
    // The same flush callback still posts the end request, so this second run also stops after one
    // frame. The white fill before it shows that the frame is really repainted.
    StartRigidRotation(*galaxy.state, galaxy.host);
    QVERIFY(!LitPixel(galaxy.host.screen).has_value());
  }

  void rigidDiscTurnsAtItsSpeed() {
    OneStarRun run;
    run.state->Speed = 200;
    run.script[3] = [&] { run.state->Speed = 100; };
    run.script[5] = [&] { run.state->Speed = 0; };
    run.script[7] = [&] { RequestEnd(*run.state); };
    StartRigidRotation(*run.state, run.host);
    // The turn per frame is speed * 0.0002: 0.04 at speed 200 and 0.02 at speed 100. The seven
    // frames stand at 0, 0.04, 0.08, 0.12, 0.14, 0.16 and 0.16.
    const double step = 200 * 0.0002;
    const double slow = 100 * 0.0002;
    // The speed read as frame k is composed sets the turn to frame k + 1: a change never makes
    // the disc jump, and speed 0 holds it at the angle reached.
    const QList<QPoint> expected{RigidPixel(0),
                                 RigidPixel(step),
                                 RigidPixel(2 * step),
                                 RigidPixel(3 * step),
                                 RigidPixel(3 * step + slow),
                                 RigidPixel(3 * step + 2 * slow),
                                 RigidPixel(3 * step + 2 * slow)};
    QCOMPARE(run.shown, expected);
  }

  void centreStarStaysInTheRigidDisc() {
    GalaxyFixture galaxy;
    galaxy.state->StarCount = 1;
    // Kind 0 is drawn as a box that covers 299 and 300 in both directions, unlike the single pixel
    // of kind 1. At the origin no turn can move it, so both corners are checked in every frame.
    galaxy.state->Stars[1].Kind = 0;
    galaxy.host.onFlush = [&](int flush) {
      QCOMPARE(galaxy.host.screen.ColorAt(300, 300), kGrey);
      QCOMPARE(galaxy.host.screen.ColorAt(299, 299), kGrey);
      if (flush == 4) galaxy.host.Post([&] { RequestEnd(*galaxy.state); });
    };
    StartRigidRotation(*galaxy.state, galaxy.host);
    QCOMPARE(galaxy.host.flushes, 4);
  }

  // The expected angles run from 0 up to but not including 2 pi, anticlockwise from the positive x
  // axis, with 0 agreed for the origin. Where atan2 is negative a full turn is added: (3, -4)
  // gives about -0.927 + 6.283 = 5.356.
  void polarAngle_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("expected");
    QTest::newRow("origin") << 0.0 << 0.0 << 0.0;
    QTest::newRow("+x") << 2.0 << 0.0 << 0.0;
    QTest::newRow("+y") << 0.0 << 2.0 << 1.5707963267948966;
    QTest::newRow("-x") << -2.0 << 0.0 << M_PI;
    QTest::newRow("-y") << 0.0 << -2.0 << 4.71238898038469;
    QTest::newRow("(1, 1)") << 1.0 << 1.0 << M_PI / 4;
    QTest::newRow("(-1, 1)") << -1.0 << 1.0 << 3 * M_PI / 4;
    QTest::newRow("(-1, -1)") << -1.0 << -1.0 << 5 * M_PI / 4;
    QTest::newRow("(1, -1)") << 1.0 << -1.0 << 7 * M_PI / 4;
    QTest::newRow("(3, -4)") << 3.0 << -4.0 << std::atan2(-4.0, 3.0) + 2 * M_PI;
  }
  void polarAngle() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, expected);
    // Between 4 and 8 neighbouring doubles lie about 8.9e-16 apart, so the largest angles may be
    // off by one step at most.
    QVERIFY2(std::abs(PolarAngle(x, y) - expected) < 1e-15,
             qPrintable(QString::number(PolarAngle(x, y))));
  }

  void flagWritersOfTheStarts() {
    OneStarRun run;
    run.state->StillView = true;
    // Optional, so that a message that never ran is told apart from one that saw the flag cleared.
    std::optional<bool> stopDuringPump;
    // Queued before the start, so the start's own pump handles it. StopRequested is set during
    // that pump and cleared before the first frame, as the check after flush 1 shows.
    run.host.Post([&] { stopDuringPump = run.state->StopRequested; });
    run.script[1] = [&] {
      QVERIFY(!run.state->StopRequested);
      QVERIFY(!run.state->StillView);
      RequestEnd(*run.state);
    };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    QCOMPARE(stopDuringPump, std::optional<bool>(true));
    QCOMPARE(run.host.refreshes, 1);

    // The rigid disc clears StopRequested and leaves StillView and Paused alone.
    run.state->StillView = true;
    // Flush numbers carry on from the first run, so the rigid disc's first frame is flush 2.
    run.script[2] = [&] {
      QVERIFY(!run.state->StopRequested);
      QVERIFY(run.state->StillView);
      RequestEnd(*run.state);
    };
    StartRigidRotation(*run.state, run.host);
    // Still 1 from the differential start: the rigid start adds no refresh of its own.
    QCOMPARE(run.host.refreshes, 1);
    QVERIFY(!run.state->Paused);
  }

  void nestedRunsEndNewestFirstWithoutDrawing() {
    OneStarRun run;
    // This start runs inside the message handling of the first loop, which cannot go on until the
    // rigid run returns.
    run.script[2] = [&] { StartRigidRotation(*run.state, run.host); };
    run.script[4] = [&] {
      StartDifferentialRotation(*run.state, run.host, Law::WithoutDarkMatter);
    };
    run.script[6] = [&] { RequestEnd(*run.state); };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    // The depth grows by one with each start. The single end request after flush 6 then unwinds
    // all three loops, because the flag is still set when each inner start returns, and no outer
    // loop draws again.
    QCOMPARE(run.startsAtFlush, (QList<int>{1, 1, 2, 2, 3, 3}));
    // Each new start begins again: rigid at phi 0, then differential at frame 1.
    QCOMPARE(run.shown[2], RigidPixel(0));
    QCOMPARE(run.shown[4], DifferentialPixel(40, 1, 0.024));
    QCOMPARE(run.host.flushes, 6);
    QCOMPARE(run.state->AnimationStarts, 0);
  }

  void clickQueuedBeforeTheFirstPumpRunsFirst() {
    OneStarRun run;
    // Two clicks arrive together: the second is handled in the first handler's own pump.
    run.host.Post([&] { StartDifferentialRotation(*run.state, run.host, Law::WithoutDarkMatter); });
    run.script[2] = [&] { RequestEnd(*run.state); };
    run.script[5] = [&] { RequestEnd(*run.state); };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    // The queued start runs first and shows two frames without dark matter. Its end request does
    // not stop the outer start, which clears the flag after its pump, puts its own law back in
    // force and begins at frame 1.
    const QList<QPoint> expected{DifferentialPixel(40, 1, 0.024), DifferentialPixel(40, 2, 0.024),
                                 DifferentialPixel(40, 1, 0.012), DifferentialPixel(40, 2, 0.012),
                                 DifferentialPixel(40, 3, 0.012)};
    QCOMPARE(run.shown, expected);
  }

  // A close marks the application terminated and ends every loop, as "Ende" does.
  void startAfterTheCloseBeginsNoRun_data() {
    QTest::addColumn<bool>("rigid");
    QTest::addColumn<bool>("duringARun");
    QTest::newRow("differential, nothing running") << false << false;
    QTest::newRow("rigid, nothing running") << true << false;
    QTest::newRow("differential, queued behind the close in a run's pump") << false << true;
    QTest::newRow("rigid, queued behind the close in a run's pump") << true << true;
  }
  void startAfterTheCloseBeginsNoRun() {
    QFETCH(bool, rigid);
    QFETCH(bool, duringARun);
    OneStarRun run;
    run.host.maxFlushes = 50;
    auto start = [&] {
      if (rigid)
        StartRigidRotation(*run.state, run.host);
      else
        StartDifferentialRotation(*run.state, run.host, Law::WithoutDarkMatter);
    };
    auto close = [&] {
      RequestEnd(*run.state);
      run.host.terminated = true;
    };
    if (duringARun) {
      // Close and start are handled one after the other in the same pump. The late start must
      // leave StopRequested set, otherwise the running loop would carry on after the close.
      run.script[2] = [&] {
        close();
        run.host.Post(start);
      };
      StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
      QCOMPARE(run.startsAtFlush, (QList<int>{1, 1}));
    } else {
      close();
      start();
      // A start after the close returns before its single pump, so there is neither a frame nor
      // any message handling.
      QCOMPARE(run.host.flushes, 0);
      QCOMPARE(run.host.pumps, 0);
    }
    QCOMPARE(run.state->AnimationStarts, 0);
    QVERIFY(run.state->StopRequested);
  }

  void closeInTheSinglePumpLetsThatRunBegin() {
    OneStarRun run;
    run.host.maxFlushes = 50;
    // This close arrives after the start has looked at the terminated mark. The start then clears
    // StopRequested, and the mark alone does not end a running loop, so the second end request
    // after flush 3 is needed.
    run.host.Post([&] {
      RequestEnd(*run.state);
      run.host.terminated = true;
    });
    run.script[3] = [&] { RequestEnd(*run.state); };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    QCOMPARE(run.shown,
             (QList<QPoint>{DifferentialPixel(40, 1, 0.012), DifferentialPixel(40, 2, 0.012),
                            DifferentialPixel(40, 3, 0.012)}));
  }

  void generationEndsTheRun_data() {
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
  }
  void generationEndsTheRun() {
    QFETCH(bool, paused);
    GalaxyFixture galaxy(21);
    // Stays at -1 until generation has returned, which keeps generation's own flushes out of the
    // count. From 0 on, each further flush adds one.
    int framesAfterGeneration = -1;
    galaxy.host.onFlush = [&](int flush) {
      if (framesAfterGeneration >= 0) ++framesAfterGeneration;
      if (flush == 2)
        galaxy.host.Post([&] {
          if (paused) galaxy.state->Paused = true;
        });
    };
    // Only the paused case reaches an idle wait, so generation is posted from there. The running
    // case replaces onFlush below and posts it after flush 2 instead.
    galaxy.host.onIdle = [&] {
      galaxy.host.Post([&] {
        galaxy.Generate();
        framesAfterGeneration = 0;
      });
    };
    galaxy.state->StarCount = 0;
    if (!paused) {
      galaxy.host.onFlush = [&](int flush) {
        if (framesAfterGeneration >= 0) ++framesAfterGeneration;
        if (flush == 2)
          galaxy.host.Post([&] {
            galaxy.Generate();
            framesAfterGeneration = 0;
          });
      };
    }
    StartDifferentialRotation(*galaxy.state, galaxy.host, Law::WithDarkMatter);
    // Only generation's own flushes, one per ellipse, follow it; the loop drew nothing more.
    QCOMPARE(framesAfterGeneration, 0);
    // Generation ends the pause as well, and it marks the screen as a still view again, so the
    // generated picture stays up.
    QVERIFY(!galaxy.state->Paused);
    QVERIFY(galaxy.state->StillView);
    QCOMPARE(galaxy.host.screen.ColorAt(1, 300), kGrey);
  }

  void inclinationActsOnTheNextFrame() {
    OneStarRun run;
    run.state->StarCount = 1;
    // Inclination flattens the picture along y only. A star on the x axis would hardly show it.
    run.state->Stars[1].Phase = M_PI / 2;  // on the y axis, where the inclination shows
    run.script[2] = [&] { ApplyInclination(*run.state, run.host, 80); };
    run.script[3] = [&] { RequestEnd(*run.state); };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    // The differential start cleared StillView, so ApplyInclination only changes the state and
    // leaves the drawing to frame 3.
    QCOMPARE(run.host.flushes, 3);  // no redraw in between
    const double theta = M_PI / 2 + ElapsedValue(40, 3) * 0.012;
    const ScreenPoint at =
        MapToScreen(0.83, CosInclinationFor(80), 300 * std::cos(theta), 300 * std::sin(theta));
    QCOMPARE(run.shown.last(), QPoint(at.px, at.py));
  }

  void inclinationDuringAPausedRigidRunAfterGeneration() {
    GalaxyFixture galaxy(5);
    galaxy.Generate();
    galaxy.state->Paused = true;
    galaxy.state->Speed = 200;
    const int generationFlushes = galaxy.host.flushes;
    int idle = 0;
    galaxy.host.onIdle = [&] {
      if (++idle == 1) {
        galaxy.host.Post([&] { ApplyInclination(*galaxy.state, galaxy.host, 80); });
      } else if (idle == 2) {
        // The still picture at 80 degrees stays while paused.
        QCOMPARE(galaxy.host.flushes, generationFlushes + 2);
        galaxy.host.Post([&] { galaxy.state->Paused = false; });
      }
    };
    galaxy.host.onFlush = [&](int flush) {
      // Flush numbers include those of generation, so the first frame after the pause is the third
      // one counted from there.
      if (flush == generationFlushes + 3) {
        // The turned disc, drawn at the new inclination: still inside the flattened band.
        QVERIFY(BlackOutsideBand(galaxy.host.screen, 57));
        galaxy.host.Post([&] { RequestEnd(*galaxy.state); });
      }
    };
    StartRigidRotation(*galaxy.state, galaxy.host);
    QCOMPARE(idle, 2);
    QCOMPARE(galaxy.host.flushes, generationFlushes + 3);
  }

  void pacingWaitsForTheNextRefresh() {
    OneStarRun run;
    run.host.refreshInterval = 16ms;
    QList<WindowHost::Clock::duration> frameTimes;
    run.host.onFlush = [&](int flush) {
      frameTimes << run.host.now.time_since_epoch();
      if (flush == 2) run.host.now += 40ms;  // a slow frame: the next follows at once
      if (flush == 5) run.host.Post([&] { RequestEnd(*run.state); });
    };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    // Frame 2 comes at 16 ms and the slow frame moves the clock to 56, past the 32 ms at which
    // frame 3 was due, so it is drawn without a wait. The next one is timed from there: 56 + 16 =
    // 72, not the next multiple of 16, which is 64.
    QCOMPARE(frameTimes, (QList<WindowHost::Clock::duration>{0ms, 16ms, 56ms, 72ms, 88ms}));
  }

  void stopEndsThePacingWaitAtOnce() {
    OneStarRun run;
    run.host.refreshInterval = 16ms;
    // The end request is queued before the loop would wait for the refresh. It must be handled
    // first, so the clock stays at zero and no wait is counted.
    run.host.onFlush = [&](int) { run.host.Post([&] { RequestEnd(*run.state); }); };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    QCOMPARE(run.host.now.time_since_epoch(), WindowHost::Clock::duration::zero());
    QCOMPARE(run.host.waits, 0);
  }

  void tenThousandStartsStayWithinTheBound() {
    OneStarRun run;
    constexpr int kStarts = 10000;
    int maxStarts = 0;
    QList<QPoint> shown;
    run.host.onFlush = [&](int flush) {
      shown << LitPixel(run.host.screen).value_or(QPoint(-1, -1));
      maxStarts = std::max(maxStarts, run.state->AnimationStarts);
      // The start below plus one after each of flushes 1 to 9999 makes 10000 starts. Each shows
      // one frame before the next takes over.
      if (flush < kStarts) {
        // The flush number is captured by value because the message runs after this callback has
        // returned and its parameter is gone.
        run.host.Post([&, flush] {
          if (flush % 3 == 0)
            StartRigidRotation(*run.state, run.host);
          else
            StartDifferentialRotation(
                *run.state, run.host,
                flush % 3 == 1 ? Law::WithDarkMatter : Law::WithoutDarkMatter);
        });
      }
      if (flush == kStarts + 2) run.host.Post([&] { RequestEnd(*run.state); });
    };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    // The depth must reach the bound exactly and stay there, while later starts replace the
    // animation. The count must still come back to 0 afterwards.
    QCOMPARE(maxStarts, kMaxNestedAnimations);
    QCOMPARE(run.state->AnimationStarts, 0);
    // The last start, posted after flush 9999 (9999 % 3 == 0: the rigid disc), replaced the
    // animation: its frames from phi 0 are the last three, and nothing was drawn after the end.
    QCOMPARE(run.host.flushes, kStarts + 2);
    QCOMPARE(shown.size(), kStarts + 2);
    QCOMPARE(shown[kStarts - 1], RigidPixel(0));
    QCOMPARE(shown[kStarts], RigidPixel(40 * 0.0002));
    QCOMPARE(shown[kStarts + 1], RigidPixel(2 * 40 * 0.0002));
  }

  // Two clicks arrive together on top of the stacked runs: the second is handled in the first's
  // single pump, and the second is what the user sees next.
  void lastOfTwoQueuedStartsWins_data() { AddStackedRunsRows(); }
  void lastOfTwoQueuedStartsWins() {
    QFETCH(int, stacked);
    OneStarRun run;
    int pairAtFlush = 0;
    run.host.onFlush = [&](int flush) {
      run.shown << LitPixel(run.host.screen).value_or(QPoint(-1, -1));
      // Once the pair is posted, every later frame asks for the end. The first start of the pair
      // clears that flag and shows a frame of its own after the second has ended, so one request
      // would not be enough.
      if (pairAtFlush) {
        run.host.Post([&] { RequestEnd(*run.state); });
      } else if (run.state->AnimationStarts < stacked) {
        run.host.Post([&] { StartRigidRotation(*run.state, run.host); });
      } else {
        pairAtFlush = flush;
        run.host.Post(
            [&] { StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter); });
        run.host.Post(
            [&] { StartDifferentialRotation(*run.state, run.host, Law::WithoutDarkMatter); });
      }
    };
    StartRigidRotation(*run.state, run.host);
    // The list counts from 0, so this index is the frame right after the flush that posted the
    // pair. If that frame is missing, value() gives a default point and the comparison fails
    // without reading past the end.
    QCOMPARE(run.shown.value(pairAtFlush), DifferentialPixel(40, 1, 0.024));
    QCOMPARE(run.state->AnimationStarts, 0);
  }

  // A start while the stacked runs are paused shows its first frame at once, then waits.
  void startWhilePausedShowsItsFirstFrame_data() { AddStackedRunsRows(); }
  void startWhilePausedShowsItsFirstFrame() {
    QFETCH(int, stacked);
    OneStarRun run;
    run.host.onFlush = [&](int) {
      run.shown << LitPixel(run.host.screen).value_or(QPoint(-1, -1));
      // Posts starts until stacked + 1 runs are open, the first one included. Each has shown one
      // frame by then, so the size check below posts the pause once, at that very flush.
      if (run.state->AnimationStarts <= stacked)
        run.host.Post(
            [&] { StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter); });
      else if (!run.state->Paused && run.shown.size() == stacked + 1)
        run.host.Post([&] { run.state->Paused = true; });
    };
    int idleWaits = 0;
    qsizetype shownBeforeStart = 0;
    run.host.onIdle = [&] {
      if (++idleWaits == 1) {
        // Taken in the first idle wait, after the extra frame that follows a pause, so that frame
        // is not credited to the new start.
        shownBeforeStart = run.shown.size();
        run.host.Post([&] { StartRigidRotation(*run.state, run.host); });
      } else {
        run.host.Post([&] { RequestEnd(*run.state); });
      }
    };
    StartDifferentialRotation(*run.state, run.host, Law::WithDarkMatter);
    QCOMPARE(idleWaits, 2);
    // Exactly one frame after the start, still paused: the disc at phi 0.
    QCOMPARE(run.shown.size(), shownBeforeStart + 1);
    QCOMPARE(run.shown.last(), RigidPixel(0));
    QCOMPARE(run.state->AnimationStarts, 0);
  }

  void elapsedValueNeverOverflows() {
    // The first frame number whose product with speed 200 no longer fits a 32-bit int: 10737419 *
    // 200 = 2147483800, just above 2147483647. The result must equal the one worked out in double.
    const std::int64_t late = 2147483647 / 200 + 1;
    QCOMPARE(ElapsedValue(200, late), 200.0 * static_cast<double>(late) / 120.0);
    QVERIFY(ElapsedValue(200, std::int64_t{1} << 40) > 0);
  }
};

// No Qt application object is created: messages, clock and screen all come from the fixture's
// host.
QTEST_APPLESS_MAIN(TestAnimation)
#include "tst_animation.moc"
