// The teaching aids in the model: the marked stars of the spoke at the very pixels the frames
// give their records, their trails, the projector colours, the step while paused and the
// clock in turns; and that the frames stay the program's own while no spoke is shown.

#include <QtTest>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "aidsruns.h"
#include "galaxyfixture.h"
#include "model/animation.h"
#include "model/base/polarangle.h"
#include "model/base/viewcolours.h"
#include "model/diagrams/rotationdiagram.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/galaxy/rotationlaws.h"
#include "model/inclinationview.h"
#include "model/statediagrams.h"
#include "model/teachingaids.h"
#include "support/model/formulaframes.h"

using namespace sternwirbel;

namespace {

constexpr int kSeed = 5;
constexpr int kCapturedFrame = 6;

std::set<TColor> TrailColors() {
  std::set<TColor> colors;
  for (int age = 1; age <= TeachingAids::kTrailLength; ++age) colors.insert(TrailColor(age));
  return colors;
}

GalaxyFixture& Generated(GalaxyFixture& galaxy, int inclination) {
  galaxy.Generate(26);
  galaxy.state->CosInclination = CosInclinationFor(inclination);
  return galaxy;
}

}  // namespace

class TestTeachingAids : public QObject {
  Q_OBJECT

 private slots:
  void lawsAndInclinations_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("inclination");
    for (int inclination : {0, 60}) {
      QTest::addRow("mit Dunkler Materie, %d degrees", inclination) << int(Dark) << inclination;
      QTest::addRow("ohne Dunkler Materie, %d degrees", inclination) << int(NoDark) << inclination;
      QTest::addRow("starre Scheibe, %d degrees", inclination) << int(Rigid) << inclination;
    }
  }

  // Each marked star lies where its record is drawn, by the formulas, in the mark colour, as a
  // box inside a ring of 6 pixels a pixel apart; the frame differs from the same frame without
  // marks only in the marks and their trails.
  void marksSitAtTheFormulaPixels_data() { lawsAndInclinations_data(); }
  void marksSitAtTheFormulaPixels() {
    QFETCH(int, law);
    QFETCH(int, inclination);
    GalaxyFixture plain(kSeed);
    const Raster without = RunToFrame(Generated(plain, inclination), Law(law), kCapturedFrame);
    GalaxyFixture marked(kSeed);
    Generated(marked, inclination);
    GalaxyState& state = *marked.state;
    state.Aids.Shown = true;
    MarkSpoke(state, 45);
    QCOMPARE(state.Aids.MarkedCount, TeachingAids::kMaxMarks);
    const Raster with = RunToFrame(marked, Law(law), kCapturedFrame);

    std::set<std::pair<int, int>> markPixels;
    for (int m = 0; m < state.Aids.MarkedCount; ++m) {
      const int j = state.Aids.Marked[static_cast<std::size_t>(m)];
      const ScreenPoint at = FormulaPoint(state, Law(law), j, kCapturedFrame);
      // The box (the star's own glyph inside it) and the ring: rows and columns -3..2 around
      // the star's pixel, the ring on the outline but its corners.
      for (int dy = -3; dy <= 2; ++dy) {
        for (int dx = -3; dx <= 2; ++dx) {
          const int x = at.px + dx;
          const int y = at.py + dy;
          if (!with.Contains(x, y)) continue;
          const bool box = dx >= -1 && dx <= 0 && dy >= -1 && dy <= 0;
          const bool outline = dx == -3 || dx == 2 || dy == -3 || dy == 2;
          const bool corner = (dx == -3 || dx == 2) && (dy == -3 || dy == 2);
          if (box || (outline && !corner)) {
            QCOMPARE(with.ColorAt(x, y), kMarkColor);
            markPixels.insert({x, y});
          }
        }
      }
    }
    // Forty marks of 4 + 16 pixels, some of them overlapping near the centre or cut at the edge.
    QVERIFY(markPixels.size() >= 40 * 20 / 2);
    const std::set<TColor> trail = TrailColors();
    int trailPixels = 0;
    for (int y = 0; y < kDrawingAreaSize; ++y) {
      for (int x = 0; x < kDrawingAreaSize; ++x) {
        const TColor shown = with.ColorAt(x, y);
        if (markPixels.count({x, y})) continue;
        if (shown == without.ColorAt(x, y)) continue;
        QVERIFY2(trail.count(shown), qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
        ++trailPixels;
      }
    }
    // The marks move, so some of their trail shows beside them.
    QVERIFY(trailPixels > 0);
  }

  // With the panel open but no spoke, and with a spoke but the panel closed, every frame is
  // the program's own.
  void framesWithoutShownMarksAreUnchanged_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("spoke");
    QTest::newRow("panel open, no spoke") << true << int(TeachingAids::kNoSpoke);
    QTest::newRow("spoke set, panel closed") << false << 90;
  }
  void framesWithoutShownMarksAreUnchanged() {
    QFETCH(bool, shown);
    QFETCH(int, spoke);
    for (Law law : {Dark, Rigid}) {
      GalaxyFixture plain(kSeed);
      const Raster without = RunToFrame(Generated(plain, 30), law, kCapturedFrame);
      GalaxyFixture other(kSeed);
      Generated(other, 30);
      other.state->Aids.Shown = shown;
      if (spoke != TeachingAids::kNoSpoke) MarkSpoke(*other.state, spoke);
      const Raster with = RunToFrame(other, law, kCapturedFrame);
      QVERIFY(std::equal(with.Bits(),
                         with.Bits() + std::ptrdiff_t{kDrawingAreaSize} * kDrawingAreaSize,
                         without.Bits()));
    }
  }

  // Forty records, one on each of ellipses 5, 7, 10, 12, ..., 98, 100 (2 or 3 apart), the one
  // nearest in angle to the direction.
  void spokeTakesTheNearestStarOfItsEllipses_data() {
    QTest::addColumn<int>("degrees");
    QTest::newRow("right") << 0;
    QTest::newRow("45") << 45;
    QTest::newRow("up left") << 135;
    QTest::newRow("359") << 359;
    QTest::newRow("taken modulo 360") << 400;
  }
  void spokeTakesTheNearestStarOfItsEllipses() {
    QFETCH(int, degrees);
    GalaxyFixture galaxy(kSeed);
    galaxy.Generate(26);
    GalaxyState& state = *galaxy.state;
    MarkSpoke(state, degrees);
    QCOMPARE(state.Aids.SpokeDegrees, degrees % 360);
    const double direction = (degrees % 360) * std::numbers::pi / 180;
    auto off = [&](int j) {
      const double a = PolarAngle(state.Stars[j].X, state.Stars[j].Y);
      return std::abs(std::remainder(a - direction, 2 * std::numbers::pi));
    };
    auto ellipse = [&](int j) { return int(std::lround((state.Stars[j].A - 1.5) / 3.8)); };
    QCOMPARE(state.Aids.MarkedCount, 40);
    const std::array<int, 40> ellipses = {5,  7,  10, 12, 15, 17, 20, 22, 24, 27, 29, 32, 34, 37,
                                          39, 42, 44, 46, 49, 51, 54, 56, 59, 61, 63, 66, 68, 71,
                                          73, 76, 78, 81, 83, 85, 88, 90, 93, 95, 98, 100};
    for (int m = 0; m < state.Aids.MarkedCount; ++m) {
      const int chosen = state.Aids.Marked[static_cast<std::size_t>(m)];
      QCOMPARE(ellipse(chosen), ellipses[static_cast<std::size_t>(m)]);
      for (int j = 1; j <= state.StarCount; ++j) {
        if (ellipse(j) == ellipse(chosen)) QVERIFY(off(j) >= off(chosen));
      }
    }
    ClearSpoke(state);
    QCOMPARE(state.Aids.MarkedCount, 0);
  }

  // A click's direction from the centre, with the inclination's foreshortening undone.
  void directionOfAClick_data() {
    QTest::addColumn<int>("inclination");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("degrees");
    QTest::newRow("right") << 0 << 400 << 300 << 0;
    QTest::newRow("up") << 0 << 300 << 100 << 90;
    QTest::newRow("down left") << 0 << 200 << 400 << 225;
    QTest::newRow("60 degrees: up right") << 60 << 400 << 250 << 45;
    QTest::newRow("centre") << 0 << 300 << 300 << int(TeachingAids::kNoSpoke);
  }
  void directionOfAClick() {
    QFETCH(int, inclination);
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, degrees);
    GalaxyFixture galaxy;
    galaxy.state->CosInclination = CosInclinationFor(inclination);
    QCOMPARE(SpokeDegreesAt(*galaxy.state, {px, py}), degrees);
  }

  // Projector colours map each kind of pixel of a marked frame to a colour of its own, and
  // back: black ground to white, white stars to black.
  void projectorColoursInvertEachPixelClass() {
    GalaxyFixture galaxy(kSeed);
    Generated(galaxy, 0);
    galaxy.state->Aids.Shown = true;
    MarkSpoke(*galaxy.state, 200);
    const Raster frame = RunToFrame(galaxy, Dark, kCapturedFrame);
    const std::size_t count = std::size_t{kDrawingAreaSize} * kDrawingAreaSize;
    std::vector<Pixel> view(count);
    ToViewColours(frame.Bits(), view.data(), count, true);
    std::map<Pixel, Pixel> classes;
    for (std::size_t k = 0; k < count; ++k) {
      const auto [it, fresh] = classes.emplace(frame.Bits()[k], view[k]);
      QCOMPARE(it->second, view[k]);  // one colour for every pixel of a class
    }
    std::set<Pixel> targets;
    for (const auto& [from, to] : classes) {
      QVERIFY(targets.insert(to).second);  // no two classes share one
      QVERIFY(!classes.count(to) || classes.at(to) == from);
    }
    QVERIFY(classes.size() >= 4);  // ground, stars, boxes and marks at least
    QCOMPARE(classes.at(PixelFromColor(clBlack)), PixelFromColor(clWhite));
    QCOMPARE(classes.at(PixelFromColor(clWhite)), PixelFromColor(clBlack));
    std::vector<Pixel> back(count);
    ToViewColours(view.data(), back.data(), count, true);
    QVERIFY(std::equal(back.begin(), back.end(), frame.Bits()));
    std::vector<Pixel> plain(count);
    ToViewColours(frame.Bits(), plain.data(), count, false);
    QVERIFY(std::equal(plain.begin(), plain.end(), frame.Bits()));
  }

  // "Schritt" while paused shows exactly the next frame and waits again.
  void stepShowsTheNextFrameWhilePaused_data() {
    QTest::addColumn<int>("steps");
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
  }
  void stepShowsTheNextFrameWhilePaused() {
    QFETCH(int, steps);
    GalaxyFixture galaxy(kSeed);
    galaxy.Generate(26);
    GalaxyState& state = *galaxy.state;
    state.Paused = true;
    const int start = galaxy.host.flushes;
    int idles = 0;
    galaxy.host.onIdle = [&] {
      if (idles++ < steps)
        galaxy.host.Post([&] { state.StepRequested = true; });
      else
        galaxy.host.Post([&] { RequestEnd(state); });
    };
    StartDifferentialRotation(state, galaxy.host, Law::WithDarkMatter);
    QCOMPARE(galaxy.host.flushes - start, 1 + steps);
    QCOMPARE(state.Aids.Motion.elapsed, ElapsedValue(state.Speed, 1 + steps));
  }

  // The clock counts the turns of the outermost and innermost marked star since the run
  // began, stands still while paused and starts again with a new run.
  void clockCountsTurnsSinceTheRunBegan_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("frames");
    QTest::newRow("mit Dunkler Materie") << int(Dark) << 400;
    QTest::newRow("ohne Dunkler Materie") << int(NoDark) << 250;
    QTest::newRow("starre Scheibe") << int(Rigid) << 300;
  }
  void clockCountsTurnsSinceTheRunBegan() {
    QFETCH(int, law);
    QFETCH(int, frames);
    GalaxyFixture galaxy(kSeed);
    galaxy.Generate(26);
    GalaxyState& state = *galaxy.state;
    state.Speed = 200;
    state.Aids.Shown = true;
    MarkSpoke(state, 10);
    QCOMPARE(TurnsSinceStart(state).outer, 0.0);
    RunToFrame(galaxy, Law(law), frames);
    const TurnCount turns = TurnsSinceStart(state);
    auto expected = [&](int m) {
      const TStar& star = state.Stars[state.Aids.Marked[static_cast<std::size_t>(m)]];
      if (Law(law) == Rigid)
        return (frames - 1) * 200 * kRigidTurnPerSpeedUnit / (2 * std::numbers::pi);
      const double omega = Law(law) == Dark ? star.OmegaDark : star.OmegaNoDark;
      return ElapsedValue(200, frames) * omega / (2 * std::numbers::pi);
    };
    QCOMPARE(turns.inner, expected(0));
    QCOMPARE(turns.outer, expected(state.Aids.MarkedCount - 1));
    QVERIFY(turns.inner > 0.3);
    if (Law(law) != Rigid) QVERIFY(turns.inner > 2 * turns.outer);  // the inner one runs ahead
    RunToFrame(galaxy, Law(law), 1);
    QVERIFY(TurnsSinceStart(state).inner < turns.inner / 10);
  }

  // The diagram shows the law's curve and a dot for each marked star at its distance.
  void rotationCurveShowsTheMarkedStars_data() {
    QTest::addColumn<int>("law");
    QTest::newRow("mit Dunkler Materie") << int(Dark);
    QTest::newRow("ohne Dunkler Materie") << int(NoDark);
  }
  void rotationCurveShowsTheMarkedStars() {
    QFETCH(int, law);
    GalaxyFixture galaxy(kSeed);
    galaxy.Generate(26);
    GalaxyState& state = *galaxy.state;
    state.DarkWeight = Law(law) == Dark ? 1 : 0;
    state.NoDarkWeight = 1 - state.DarkWeight;
    Raster diagram(300, 170);
    DrawRotationCurve(state, diagram);
    auto countMarkPixels = [&] {
      int n = 0;
      for (int y = 0; y < diagram.Height(); ++y)
        for (int x = 0; x < diagram.Width(); ++x) n += diagram.ColorAt(x, y) == kMarkColor;
      return n;
    };
    QCOMPARE(countMarkPixels(), 0);
    MarkSpoke(state, 0);
    DrawRotationCurve(state, diagram);
    QVERIFY(countMarkPixels() >= 20 * 9);
    // The curve passes through the speed of ellipse 52 (7.8 kpc), between two dots, in km/s.
    const double speed = Law(law) == Dark ? RotationSpeedDark(52) : RotationSpeedNoDark(52);
    const DiagramAxes axes = RotationDiagramAxes(300, 170, DataSet::None);
    const ScreenPoint at = axes.ToPixel(7.8, 220 * speed);
    bool near = false;
    for (int dy = -2; dy <= 2; ++dy) near = near || diagram.ColorAt(at.px, at.py + dy) == clWhite;
    QVERIFY(near);
  }
};

QTEST_GUILESS_MAIN(TestTeachingAids)
#include "tst_teachingaids.moc"
