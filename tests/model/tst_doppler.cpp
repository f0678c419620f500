// The Doppler colours: each star's line-of-sight speed from its own motion on its ellipse (or
// the rigid disc's turn) and the inclination, worked out by hand for a few stars; its colour on
// the fixed scale, on the black ground and in projector colours; the frame path's colours
// against the formulas for a whole galaxy; white face-on, stripes for the rigid disc; and only
// colours ever change, never which pixels are lit.

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>

#include "aidsruns.h"
#include "galaxyfixture.h"
#include "model/base/polarangle.h"
#include "model/base/viewcolours.h"
#include "model/diagrams/diagramaxes.h"
#include "model/diagrams/dopplerlegend.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/framesight.h"
#include "model/frameplot.h"
#include "model/galaxy/rotationlaws.h"
#include "model/inclinationview.h"
#include "model/lineofsight.h"
#include "model/observe/dopplercolours.h"
#include "model/teachingaids.h"
#include "rasterprobe.h"

using namespace sternwirbel;

namespace {

constexpr int kSeed = 11;
constexpr int kCapturedFrame = 9;
constexpr double kPi = std::numbers::pi;

// A star given by hand: ellipse i, axes, tilt, phase and glyph kind.
struct HandStar {
  int ellipse;
  double a;
  double b;
  double sinTilt;
  double cosTilt;
  double phase;
  int kind;
};

// Five stars whose velocity is easy to work out (model units; 3.8 units = 0.15 kpc):
//   A  ellipse 10, circle of radius 38, phase 0: at (38, 0), 1.5 kpc right of the centre,
//      moving straight up at omega 38;
//   B  ellipse 50, circle of radius 190, phase pi/2: at (0, 190), the top, moving left: no
//      vertical motion at all;
//   C  ellipse 50, circle, phase pi: at (-190, 0), 7.5 kpc left, moving straight down at
//      omega 190; drawn as a box;
//   D  ellipse 20, axes 76 and 38 turned by 90 degrees (major axis vertical), phase pi/2: at
//      (-38, 0), the end of its minor axis, moving down at omega 76, faster than a circle of
//      its radius would;
//   E  ellipse 20, circle of radius 76, phase pi/3: at (38, 65.8), moving at omega 76 along
//      the circle, vertically omega 76 cos(pi/3) = omega 38.
constexpr HandStar kHandStars[] = {
    {10, 38, 38, 0, 1, 0, 1},       {50, 190, 190, 0, 1, kPi / 2, 1}, {50, 190, 190, 0, 1, kPi, 0},
    {20, 76, 38, 1, 0, kPi / 2, 2}, {20, 76, 76, 0, 1, kPi / 3, 3},
};
constexpr int kHandCount = 5;

std::unique_ptr<GalaxyState> HandGalaxy(Law law, int inclination) {
  auto state = std::make_unique<GalaxyState>();
  InitializeGalaxyState(*state, inclination, 40);
  state->DarkWeight = Law(law) == NoDark ? 0 : 1;
  state->NoDarkWeight = Law(law) == NoDark ? 1 : 0;
  state->StarCount = kHandCount;
  for (int j = 1; j <= kHandCount; ++j) {
    const HandStar& hand = kHandStars[j - 1];
    TStar& star = state->Stars[j];
    star.A = hand.a;
    star.B = hand.b;
    star.SinTilt = hand.sinTilt;
    star.CosTilt = hand.cosTilt;
    star.Phase = hand.phase;
    star.X =
        hand.a * std::cos(hand.phase) * hand.cosTilt - hand.b * std::sin(hand.phase) * hand.sinTilt;
    star.Y =
        hand.a * std::cos(hand.phase) * hand.sinTilt + hand.b * std::sin(hand.phase) * hand.cosTilt;
    star.Kind = hand.kind;
    star.OmegaDark = OmegaDarkFor(hand.ellipse);
    star.OmegaNoDark = OmegaNoDarkFor(hand.ellipse);
  }
  ++state->StarTableVersion;
  state->Frames.Prepare(ViewOf(*state));
  return state;
}

FrameMotion StartOf(Law law) { return {law, 0}; }

// One frame of the state at motion through the frame path, into picture.
void PlotFrame(GalaxyState& state, const FrameMotion& motion, Raster& picture) {
  picture.Fill(clBlack);
  picture.SetPenColor(state.PenColor);
  FrameGlyphs glyphs;
  glyphs.Begin(picture, state.StarColor);
  sternwirbel::PlotFrame(state, motion, glyphs);
  glyphs.Draw();
}

GalaxyFixture& Generated(GalaxyFixture& galaxy, int inclination) {
  galaxy.Generate(26);
  galaxy.state->CosInclination = CosInclinationFor(inclination);
  return galaxy;
}

std::set<std::pair<int, int>> LitPixels(const Raster& picture) {
  std::set<std::pair<int, int>> lit;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.ColorAt(x, y) != clBlack) lit.insert({x, y});
  return lit;
}

// The step of each palette colour, to read a picture's colours back as speeds.
int StepOfColour(TColor colour, bool projector) {
  for (int step = -doppler::kSteps; step <= doppler::kSteps; ++step)
    if (DopplerColour(step, projector) == colour) return step;
  return doppler::kSteps + 1;
}

struct Rgb {
  int red, green, blue;
};
Rgb Seen(TColor modelColour, bool projector) {
  const TColor seen =
      projector ? ColorFromPixel(ProjectorPixel(PixelFromColor(modelColour))) : modelColour;
  return {int(seen & 0xFF), int((seen >> 8) & 0xFF), int((seen >> 16) & 0xFF)};
}

}  // namespace

class TestDoppler : public QObject {
  Q_OBJECT

 private slots:
  // Speeds in km/s of stars A..E and their colour steps (v x 64 / 250, rounded), by hand:
  //   flat law: omega(i) = (1 - exp(-0.2 i)) / i: omega(10) = 0.0864665, omega(20) = 0.0490842,
  //     omega(50) = 0.0199991; a star's vertical speed omega x 38 (A), x 190 (C), x 76 (D),
  //     x 38 (E) in model units per f, times 220 / 3.8 km/s: A 190.226, C -219.990,
  //     D -215.971, E 107.985 km/s in the disc's plane;
  //   falling law: omega(i) = 0.31 exp(-0.36 i^0.55): omega(10) = 0.0864222,
  //     omega(20) = 0.0477727, omega(50) = 0.0140277: A 190.129, C -154.304, D -210.200,
  //     E 105.100 km/s;
  //   rigid disc: 220 km/s at 15 kpc, 14.667 km/s per kpc of horizontal distance: A and E at
  //     1.5 kpc 22, C at -7.5 kpc -110, D at -1.5 kpc -22 km/s;
  // each times sin 30 = 0.5 or sin 80 = 0.984808; B never moves along the line of sight.
  void lineOfSightSpeedByHand_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("inclination");
    QTest::addColumn<QList<double>>("speeds");
    QTest::addColumn<QList<int>>("steps");
    const QList<double> rest{0, 0, 0, 0, 0};
    const QList<int> white{0, 0, 0, 0, 0};
    QTest::newRow("flat, 0") << int(Dark) << 0 << rest << white;
    QTest::newRow("flat, 30") << int(Dark) << 30
                              << QList<double>{95.113, 0, -109.995, -107.985, 53.993}
                              << QList<int>{24, 0, -28, -28, 14};
    QTest::newRow("flat, 80") << int(Dark) << 80
                              << QList<double>{187.336, 0, -216.648, -212.689, 106.345}
                              << QList<int>{48, 0, -55, -54, 27};
    QTest::newRow("falling, 0") << int(NoDark) << 0 << rest << white;
    QTest::newRow("falling, 30") << int(NoDark) << 30
                                 << QList<double>{95.064, 0, -77.152, -105.100, 52.550}
                                 << QList<int>{24, 0, -20, -27, 13};
    QTest::newRow("falling, 80") << int(NoDark) << 80
                                 << QList<double>{187.240, 0, -151.961, -207.006, 103.503}
                                 << QList<int>{48, 0, -39, -53, 26};
    QTest::newRow("rigid, 0") << int(Rigid) << 0 << rest << white;
    QTest::newRow("rigid, 30") << int(Rigid) << 30 << QList<double>{11.0, 0, -55.0, -11.0, 11.0}
                               << QList<int>{3, 0, -14, -3, 3};
    QTest::newRow("rigid, 80") << int(Rigid) << 80
                               << QList<double>{21.666, 0, -108.329, -21.666, 21.666}
                               << QList<int>{6, 0, -28, -6, 6};
  }
  void lineOfSightSpeedByHand() {
    QFETCH(int, law);
    QFETCH(int, inclination);
    QFETCH(QList<double>, speeds);
    QFETCH(QList<int>, steps);
    auto state = HandGalaxy(Law(law), inclination);
    state->Aids.Shown = true;
    state->Aids.Doppler = true;
    Raster picture(kDrawingAreaSize, kDrawingAreaSize);
    PlotFrame(*state, StartOf(Law(law)), picture);
    for (int j = 1; j <= kHandCount; ++j) {
      const auto k = static_cast<std::size_t>(j - 1);
      const double speed = LineOfSightSpeed(*state, j, StartOf(Law(law)));
      QVERIFY2(std::fabs(speed - speeds[j - 1]) < 0.0015,
               qPrintable(QStringLiteral("star %1: %2 km/s").arg(j).arg(speed)));
      const TColor colour = DopplerColour(steps[j - 1], false);
      QCOMPARE(ColorFromPixel(state->Sight.Colour(k)), colour);
      // The glyph in the picture, a box too, is in the colour: at (300 + 0.83 x, ...).
      const ScreenPoint at = state->Aids.Motion.Rigid()
                                 ? state->Frames.RigidPoint(ViewOf(*state), j, 0)
                                 : state->Frames.DifferentialPoint(ViewOf(*state), j, 0);
      QCOMPARE(picture.ColorAt(at.px, at.py), colour);
      if (kHandStars[k].kind == 0) QCOMPARE(picture.ColorAt(at.px - 1, at.py - 1), colour);
    }
    if (inclination == 0) {
      QCOMPARE(CountColor(picture, clWhite), CountLit(picture));
      return;
    }
    // Right recedes (red), left approaches (blue), the top moves across the line of sight.
    QVERIFY(speeds[0] > 0 && speeds[2] < 0);
  }

  // The scale: white at rest on black, the projector's black star colour at rest on white; blue
  // towards and red away at every step in both; saturating beyond 250 km/s; never the ground.
  void colourScale_data() {
    QTest::addColumn<bool>("projector");
    QTest::newRow("black ground") << false;
    QTest::newRow("projector colours") << true;
  }
  void colourScale() {
    QFETCH(bool, projector);
    const Rgb rest = Seen(DopplerColour(0, projector), projector);
    const int restLevel = projector ? 0 : 255;
    QCOMPARE(rest.red, restLevel);
    QCOMPARE(rest.green, restLevel);
    QCOMPARE(rest.blue, restLevel);
    std::set<TColor> colours;
    for (int step = -doppler::kSteps; step <= doppler::kSteps; ++step) {
      const TColor model = DopplerColour(step, projector);
      QVERIFY(model != clBlack);  // the model's ground, whatever the view
      QVERIFY(colours.insert(model).second || step == 0);
      const Rgb seen = Seen(model, projector);
      if (step < 0) QVERIFY(seen.blue > seen.red && seen.blue > seen.green);
      if (step > 0) QVERIFY(seen.red > seen.blue && seen.red > seen.green);
      QCOMPARE(PixelFromColor(model),
               DopplerPalette(projector)[static_cast<std::size_t>(step + doppler::kSteps)]);
    }
    const Rgb towards = Seen(DopplerColour(-doppler::kSteps, projector), projector);
    const Rgb away = Seen(DopplerColour(doppler::kSteps, projector), projector);
    QCOMPARE(towards.blue, projector ? 230 : 255);
    QCOMPARE(away.red, projector ? 210 : 255);
    QCOMPARE(DopplerStep(250), doppler::kSteps);
    QCOMPARE(DopplerStep(1e6), doppler::kSteps);
    QCOMPARE(DopplerStep(-400), -doppler::kSteps);
    QCOMPARE(DopplerStep(std::nan("")), -doppler::kSteps);
    QCOMPARE(DopplerStep(1.9), 0);      // 0.49 of a step
    QCOMPARE(DopplerStep(2.0), 1);      // 0.512
    QCOMPARE(DopplerStep(-97.7), -25);  // -25.01
  }

  // The frame path's palette entry of a speed is the scale's step of it from the first entry,
  // for every kind of value: halves of a step (to even), the ends, beyond them and not a number.
  void frameEntryIsStep_data() {
    QTest::addColumn<double>("steps");
    QTest::addColumn<int>("step");
    QTest::newRow("rest") << 0.0 << 0;
    QTest::newRow("half") << 0.5 << 0;
    QTest::newRow("one and a half") << 1.5 << 2;
    QTest::newRow("minus half") << -0.5 << 0;
    QTest::newRow("minus two and a half") << -2.5 << -2;
    QTest::newRow("below the end") << 63.5 << 64;
    QTest::newRow("end") << 64.0 << 64;
    QTest::newRow("beyond the end") << 64.5 << 64;
    QTest::newRow("beyond the other end") << -64.5 << -64;
    QTest::newRow("far") << 1e300 << 64;
    QTest::newRow("infinite") << HUGE_VAL << 64;
    QTest::newRow("minus infinite") << -HUGE_VAL << -64;
    QTest::newRow("not a number") << std::nan("") << -64;
  }
  void frameEntryIsStep() {
    QFETCH(double, steps);
    QFETCH(int, step);
    // Km/s that are the row's steps exactly: a step is a power of two of them.
    SightScale scale;
    scale.maxStep = doppler::kSteps;
    scale.stepsPerKmPerSecond = 0.25;
    QCOMPARE(int{ColourEntry(scale, steps * 4)} - doppler::kSteps, step);
    for (double kmPerSecond = -300; kmPerSecond <= 300; kmPerSecond += 0.0625) {
      scale.stepsPerKmPerSecond = doppler::kStepsPerKmPerSecond;
      QCOMPARE(int{ColourEntry(scale, kmPerSecond)}, DopplerStep(kmPerSecond) + doppler::kSteps);
    }
    QCOMPARE(int{ColourEntry(scale, steps / doppler::kStepsPerKmPerSecond)},
             DopplerStep(steps / doppler::kStepsPerKmPerSecond) + doppler::kSteps);
  }

  // The legend: the scale from -250 km/s on the left to 250 on the right over a bar, labelled.
  void legend_data() { colourScale_data(); }
  void legend() {
    QFETCH(bool, projector);
    Raster legend(300, 44);
    DrawDopplerLegend(legend, projector);
    constexpr int kRow = 10;
    int left = 0;
    while (left < legend.Width() && legend.ColorAt(left, kRow) == clBlack) ++left;
    int right = legend.Width() - 1;
    while (right > left && legend.ColorAt(right, kRow) == clBlack) --right;
    QVERIFY(right - left > 200);
    QCOMPARE(legend.ColorAt(left, kRow), DopplerColour(-doppler::kSteps, projector));
    QCOMPARE(legend.ColorAt(right, kRow), DopplerColour(doppler::kSteps, projector));
    QCOMPARE(legend.ColorAt((left + right) / 2, kRow), DopplerColour(0, projector));
    QVERIFY(CountColor(legend, clSilver) > 100);  // the labels and "km/s"
  }

  // With words, the bar and its axis as without them above, and under them the words in the
  // labels' colour: towards us ending left of 0 km/s, away beginning right of it.
  void legendWords_data() { colourScale_data(); }
  void legendWords() {
    QFETCH(bool, projector);
    Raster plain(300, 44);
    DrawDopplerLegend(plain, projector);
    Raster worded(300, 44 + kDopplerWordsHeight);
    DrawDopplerLegend(worded, projector, {"auf uns zu ←", "→ von uns weg"});
    for (int y = 0; y < plain.Height(); ++y)
      for (int x = 0; x < plain.Width(); ++x) QCOMPARE(worded.PixelAt(x, y), plain.PixelAt(x, y));
    constexpr int kRow = 10;
    int zero = 0;
    while (plain.ColorAt(zero, kRow) != DopplerColour(0, projector)) ++zero;
    int firstInk = plain.Width();
    int lastInk = -1;
    int left = 0;
    int right = 0;
    for (int y = plain.Height(); y < worded.Height(); ++y) {
      for (int x = 0; x < worded.Width(); ++x) {
        if (worded.ColorAt(x, y) == clBlack) continue;
        QCOMPARE(worded.ColorAt(x, y), clSilver);
        firstInk = std::min(firstInk, x);
        lastInk = std::max(lastInk, x);
        (x < zero ? left : right) += 1;
      }
    }
    QVERIFY(left > 40 && right > 40);
    QVERIFY(firstInk > 0 && lastInk < worded.Width() - 1);
    // The arrows' tips stand close to 0 km/s on either side, and no word crosses it.
    for (int y = plain.Height(); y < worded.Height(); ++y)
      QCOMPARE(worded.ColorAt(zero, y), clBlack);
    QVERIFY(std::abs(TextWidth("auf uns zu ←", 1) - (zero - firstInk)) <= 4);
  }

  // The frame path's colours, taken in the plot's own pass four stars at a time or one at a
  // time, are the formulas' for every star of a galaxy, every law, at a frame well into the
  // run; a star may differ by one step only where its speed lies within rounding noise of a
  // half step.
  void framePathMatchesFormulas_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("inclination");
    QTest::addColumn<bool>("projector");
    QTest::addColumn<bool>("fourAtATime");
    for (int inclination : {30, 80}) {
      QTest::addRow("flat, %d", inclination) << int(Dark) << inclination << false << true;
      QTest::addRow("falling, %d", inclination) << int(NoDark) << inclination << false << true;
      QTest::addRow("rigid, %d", inclination) << int(Rigid) << inclination << false << true;
    }
    QTest::newRow("flat, 60, projector colours") << int(Dark) << 60 << true << true;
    QTest::newRow("flat, 80, one at a time") << int(Dark) << 80 << false << false;
    QTest::newRow("rigid, 80, one at a time") << int(Rigid) << 80 << false << false;
  }
  void framePathMatchesFormulas() {
    QFETCH(int, law);
    QFETCH(int, inclination);
    QFETCH(bool, projector);
    QFETCH(bool, fourAtATime);
    GalaxyFixture galaxy(kSeed);
    Generated(galaxy, inclination);
    GalaxyState& state = *galaxy.state;
    state.Frames.UseVectorUnit(fourAtATime);
    state.Speed = 150;
    state.Aids.Shown = true;
    state.Aids.Doppler = true;
    state.Aids.Projector = projector;
    const Raster frame = RunToFrame(galaxy, Law(law), kCapturedFrame);
    const FrameMotion motion = state.Aids.Motion;
    QVERIFY(motion.elapsed > 0);
    int coloured = 0;
    for (int j = 1; j <= state.StarCount; ++j) {
      const double speed = LineOfSightSpeed(state, j, motion);
      const double steps = speed * doppler::kStepsPerKmPerSecond;
      const TColor colour = ColorFromPixel(state.Sight.Colour(static_cast<std::size_t>(j - 1)));
      if (colour == DopplerColourOfSpeed(speed, projector)) {
        ++coloured;
        continue;
      }
      QVERIFY2(std::fabs(std::fabs(steps - std::floor(steps)) - 0.5) < 1e-9,
               qPrintable(QStringLiteral("star %1 at %2 km/s").arg(j).arg(speed)));
    }
    QVERIFY(coloured >= state.StarCount - 2);
    // What the picture shows: every lit pixel in a colour of the scale, both ends reached at 80
    // degrees, and no grey boxes left.
    std::set<int> stepsShown;
    for (int y = 0; y < kDrawingAreaSize; ++y)
      for (int x = 0; x < kDrawingAreaSize; ++x)
        if (frame.ColorAt(x, y) != clBlack)
          stepsShown.insert(StepOfColour(frame.ColorAt(x, y), projector));
    QVERIFY(!stepsShown.contains(doppler::kSteps + 1));
    QVERIFY(*stepsShown.begin() < -10 && *stepsShown.rbegin() > 10);
  }

  // Face-on nothing moves along the line of sight: every star is white, boxes too.
  void faceOnEveryStarIsWhite_data() {
    QTest::addColumn<int>("law");
    QTest::newRow("flat") << int(Dark);
    QTest::newRow("falling") << int(NoDark);
    QTest::newRow("rigid") << int(Rigid);
  }
  void faceOnEveryStarIsWhite() {
    QFETCH(int, law);
    GalaxyFixture galaxy(kSeed);
    Generated(galaxy, 0);
    galaxy.state->Aids.Shown = true;
    galaxy.state->Aids.Doppler = true;
    const Raster frame = RunToFrame(galaxy, Law(law), kCapturedFrame);
    QVERIFY(CountLit(frame) > 5000);
    QCOMPARE(CountColor(frame, clWhite), CountLit(frame));
  }

  // The rigid disc: a star's speed is 14.667 km/s per kpc of its horizontal distance from the
  // centre times sin i, the same for every star at that distance, so the colours stand in
  // vertical stripes that change evenly from left (blue) to right (red). The differential laws
  // do not: their columns mix speeds (the "spider").
  void rigidDiscInStripes_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<bool>("stripes");
    QTest::newRow("rigid") << int(Rigid) << true;
    QTest::newRow("flat") << int(Dark) << false;
    QTest::newRow("falling") << int(NoDark) << false;
  }
  void rigidDiscInStripes() {
    QFETCH(int, law);
    QFETCH(bool, stripes);
    GalaxyFixture galaxy(kSeed);
    Generated(galaxy, 60);
    GalaxyState& state = *galaxy.state;
    state.Speed = 150;
    state.Aids.Shown = true;
    state.Aids.Doppler = true;
    const Raster frame = RunToFrame(galaxy, Law(law), kCapturedFrame);
    const double sin60 = std::sin(kPi / 3);
    if (stripes) {
      const double phi = state.Aids.Motion.elapsed;
      for (int j = 1; j <= state.StarCount; ++j) {
        const TStar& star = state.Stars[j];
        const double r = std::hypot(star.X, star.Y);
        const double kpc = r * std::cos(PolarAngle(star.X, star.Y) + phi) * 0.15 / 3.8;
        QVERIFY(std::fabs(LineOfSightSpeed(state, j, state.Aids.Motion) -
                          220.0 / 15 * kpc * sin60) < 1e-9);
      }
    }
    // Column by column: the spread of the steps among a column's lit pixels, and the order of
    // the columns' steps from left to right.
    int widestSpread = 0;
    int lastStep = -doppler::kSteps - 1;
    bool ordered = true;
    for (int x = 0; x < kDrawingAreaSize; ++x) {
      int low = doppler::kSteps + 1;
      int high = -doppler::kSteps - 1;
      for (int y = 0; y < kDrawingAreaSize; ++y) {
        if (frame.ColorAt(x, y) == clBlack) continue;
        const int step = StepOfColour(frame.ColorAt(x, y), false);
        low = std::min(low, step);
        high = std::max(high, step);
      }
      if (high < low) continue;
      widestSpread = std::max(widestSpread, high - low);
      ordered = ordered && low >= lastStep - 1;
      lastStep = high;
    }
    if (stripes) {
      // A pixel's width is 0.048 kpc, 0.6 km/s: one step at most within a column (a box's
      // left half stands in the next column).
      QVERIFY(widestSpread <= 1);
      QVERIFY(ordered);
    } else {
      QVERIFY(widestSpread > 20);
    }
  }

  // Doppler colours change colours only: the lit pixels are the plain frame's, for each law,
  // on both grounds; and with the aids' panel open but no Doppler colours (or Doppler chosen
  // but the panel closed) every pixel is the plain frame's.
  void onlyColoursChange_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<bool>("projector");
    QTest::newRow("flat") << int(Dark) << false;
    QTest::newRow("falling") << int(NoDark) << false;
    QTest::newRow("rigid") << int(Rigid) << false;
    QTest::newRow("flat, projector colours") << int(Dark) << true;
    QTest::newRow("rigid, projector colours") << int(Rigid) << true;
  }
  void onlyColoursChange() {
    QFETCH(int, law);
    QFETCH(bool, projector);
    GalaxyFixture plain(kSeed);
    const Raster without = RunToFrame(Generated(plain, 45), Law(law), kCapturedFrame);
    auto run = [&](bool shown, bool doppler) {
      GalaxyFixture galaxy(kSeed);
      Generated(galaxy, 45);
      galaxy.state->Aids.Shown = shown;
      galaxy.state->Aids.Doppler = doppler;
      galaxy.state->Aids.Projector = projector;
      return RunToFrame(galaxy, Law(law), kCapturedFrame);
    };
    const Raster coloured = run(true, true);
    QVERIFY(!SamePixels(coloured, without));
    QVERIFY(LitPixels(coloured) == LitPixels(without));
    QVERIFY(SamePixels(run(true, false), without));
    QVERIFY(SamePixels(run(false, true), without));
  }
};

QTEST_GUILESS_MAIN(TestDoppler)
#include "tst_doppler.moc"
