// The slit and its position-velocity diagram: the stars of the frame on show whose glyphs lie
// in the slit's rows, at their place along the slit and their line-of-sight speed; a straight
// line for the rigid disc, the flat speed beyond the rise, the law's curve recovered when
// divided by sin(inclination), nothing divided face-on; and the band drawn faintly under the
// stars and gone again with the slit.

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "aidsruns.h"
#include "galaxyfixture.h"
#include "model/diagrams/diagramaxes.h"
#include "model/diagrams/slitdiagram.h"
#include "model/inclinationview.h"
#include "model/lineofsight.h"
#include "model/observe/dopplercolours.h"
#include "model/statediagrams.h"
#include "model/teachingaids.h"
#include "rasterprobe.h"

using namespace sternwirbel;

namespace {

constexpr int kSeed = 5;
constexpr int kCapturedFrame = 7;
constexpr double kFlatKmPerSecond = 220;

// The galaxy of kSeed at an inclination, with the aids' slit on, run to kCapturedFrame.
struct SlitRun {
  SlitRun(Law law, int inclination, int slitWidth = TeachingAids::kDefaultSlitWidth,
          bool slit = true)
      : galaxy(kSeed) {
    galaxy.Generate(26);
    GalaxyState& state = *galaxy.state;
    state.CosInclination = CosInclinationFor(inclination);
    state.Speed = 120;
    state.Aids.Shown = true;
    state.Aids.Slit = slit;
    state.Aids.SlitWidth = slitWidth;
    frame = RunToFrame(galaxy, law, kCapturedFrame);
  }
  // The captured frame's slit, collected as the diagram collects it.
  const FrameSight& Sight() const {
    CollectSlit(*galaxy.state);
    return galaxy.state->Sight;
  }
  double SinInclination() const { return sternwirbel::SinInclination(*galaxy.state); }

  GalaxyFixture galaxy;
  Raster frame{1, 1};
};

// The slit diagram's own axes, to find its pixels.
DiagramAxes SlitAxes(const Raster& diagram) {
  return DiagramAxes(diagram.Width(), diagram.Height(),
                     Axis{-kSlitDiagramKpc, kSlitDiagramKpc, 5, "kpc"},
                     Axis{-kSlitDiagramKmPerSecond, kSlitDiagramKmPerSecond, 100, "km/s"});
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

class TestSlit : public QObject {
  Q_OBJECT

 private slots:
  void lawsAndInclinations_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("inclination");
    for (int inclination : {30, 60, 80}) {
      QTest::addRow("flat, %d", inclination) << int(Dark) << inclination;
      QTest::addRow("falling, %d", inclination) << int(NoDark) << inclination;
      QTest::addRow("rigid, %d", inclination) << int(Rigid) << inclination;
    }
  }

  // The points are the stars whose glyph lies in the slit's rows, by the formulas, each at its
  // place along the slit: 0.15 / 3.8 kpc per model unit, 0.83 pixels per unit.
  void pointsAreTheStarsInTheSlit_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("width");
    QTest::newRow("flat, 20 rows") << int(Dark) << 20;
    QTest::newRow("rigid, 20 rows") << int(Rigid) << 20;
    QTest::newRow("falling, 4 rows") << int(NoDark) << 4;
    QTest::newRow("flat, 120 rows") << int(Dark) << 120;
  }
  void pointsAreTheStarsInTheSlit() {
    QFETCH(int, law);
    QFETCH(int, width);
    const SlitRun run(Law(law), 50, width);
    const GalaxyState& state = *run.galaxy.state;
    const SlitRows rows = SlitRowsFor(width);
    QCOMPARE(rows.bottom - rows.top, width);
    QCOMPARE(rows.top, 300 - width / 2);
    std::vector<double> expected;
    for (int j = 1; j <= state.StarCount; ++j) {
      const ScreenPoint at = FormulaPoint(state, Law(law), j, kCapturedFrame);
      if (at.py >= rows.top && at.py < rows.bottom)
        expected.push_back((at.px - 300) / 0.83 * 0.15 / 3.8);
    }
    const FrameSight& sight = run.Sight();
    QVERIFY(sight.SlitCollected);
    QVERIFY(expected.size() > static_cast<std::size_t>(width) * 5);
    // A star on a half pixel may round to the other row than the formula's.
    QVERIFY(std::abs(sight.SlitCount - static_cast<int>(expected.size())) <= 2);
    std::vector<double> found;
    found.reserve(static_cast<std::size_t>(sight.SlitCount));
    for (int k = 0; k < sight.SlitCount; ++k)
      found.push_back(sight.Slit[static_cast<std::size_t>(k)].kpc);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    // Half a pixel: the points keep the unrounded place.
    const double halfPixel = 0.5 / 0.83 * 0.15 / 3.8;
    const std::size_t compared = std::min(expected.size(), found.size());
    int matched = 0;
    for (std::size_t k = 0; k < compared; ++k)
      matched += std::fabs(found[k] - expected[k]) <= halfPixel + 1e-6;
    QVERIFY(matched >= static_cast<int>(compared) - 4);
  }

  // The rigid disc: every point on the line v = 14.667 km/s per kpc x sin i through the
  // origin (220 km/s at 15 kpc), on both sides of the centre.
  void rigidDiscIsAStraightLine_data() {
    QTest::addColumn<int>("inclination");
    QTest::newRow("30") << 30;
    QTest::newRow("80") << 80;
  }
  void rigidDiscIsAStraightLine() {
    QFETCH(int, inclination);
    const SlitRun run(Rigid, inclination);
    const double slope = 220.0 / 15 * run.SinInclination();
    const FrameSight& sight = run.Sight();
    QVERIFY(sight.SlitCount > 200);
    double left = 0;
    double right = 0;
    for (int k = 0; k < sight.SlitCount; ++k) {
      const FrameSight::SlitPoint& point = sight.Slit[static_cast<std::size_t>(k)];
      QVERIFY(std::fabs(point.kmPerSecond - slope * point.kpc) < 1e-3);  // float storage
      left = std::min(left, double(point.kpc));
      right = std::max(right, double(point.kpc));
    }
    QVERIFY(left < -12 && right > 12);
  }

  // The flat law beyond its rise (3 kpc, where it reaches 98 % of its top): every star's
  // line-of-sight speed lies between 0.74 and 1.05 times 220 km/s x sin i, receding on the
  // right and approaching on the left. The band is the model's: its stars run on ellipses of
  // axis ratio 0.854 (the start sharpness), so a star crosses the slit at between 0.854 and
  // 1.03 times the law's speed; at 80 degrees the 20 rows reach 57 pixels of the disc above
  // and below the axis, where the line of sight sees less of a star's motion.
  void flatLawBeyondTheRise_data() {
    QTest::addColumn<int>("inclination");
    QTest::newRow("30") << 30;
    QTest::newRow("60") << 60;
    QTest::newRow("80") << 80;
  }
  void flatLawBeyondTheRise() {
    QFETCH(int, inclination);
    const SlitRun run(Dark, inclination);
    const FrameSight& sight = run.Sight();
    const double flat = kFlatKmPerSecond * run.SinInclination();
    int beyond = 0;
    for (int k = 0; k < sight.SlitCount; ++k) {
      const FrameSight::SlitPoint& point = sight.Slit[static_cast<std::size_t>(k)];
      if (std::fabs(point.kpc) < 3) continue;
      ++beyond;
      const double ratio = point.kmPerSecond / flat * (point.kpc < 0 ? -1 : 1);
      QVERIFY2(ratio > 0.74 && ratio < 1.05,
               qPrintable(QStringLiteral("%1 kpc: %2 km/s").arg(point.kpc).arg(point.kmPerSecond)));
    }
    QVERIFY(beyond > 150);
  }

  // Divided by sin i, the points recover the law: in every kiloparsec from 3 to 14 kpc, the
  // median of the rotation speeds lies within 0.80 to 1.05 times the law's speed there (the
  // ellipses above), and the rigid disc's exactly. The diagram draws the law beside them.
  void deprojectedRecoversTheLaw_data() { lawsAndInclinations_data(); }
  void deprojectedRecoversTheLaw() {
    QFETCH(int, law);
    QFETCH(int, inclination);
    SlitRun run(Law(law), inclination);
    GalaxyState& state = *run.galaxy.state;
    state.Aids.SlitDeprojected = true;
    const Law curve = CurrentCurveLaw(state);
    QCOMPARE(curve, Law(law) == Dark     ? Law::WithDarkMatter
                    : Law(law) == NoDark ? Law::WithoutDarkMatter
                                         : Law::Rigid);
    const FrameSight& sight = run.Sight();
    std::vector<std::vector<double>> ratios(15);
    for (int k = 0; k < sight.SlitCount; ++k) {
      const FrameSight::SlitPoint& point = sight.Slit[static_cast<std::size_t>(k)];
      const double radius = std::fabs(point.kpc);
      const double rotation = point.kmPerSecond / sight.SinInclination * (point.kpc < 0 ? -1 : 1);
      const auto bin = static_cast<std::size_t>(radius);
      if (bin >= 3 && bin < ratios.size())
        ratios[bin].push_back(rotation / LawSpeedKmPerSecond(curve, radius));
    }
    int bins = 0;
    for (std::size_t bin = 3; bin < ratios.size(); ++bin) {
      if (ratios[bin].size() < 3) continue;
      ++bins;
      const double median = Median(ratios[bin]);
      if (Law(law) == Rigid)
        QVERIFY(std::fabs(median - 1) < 1e-5);
      else
        QVERIFY2(median > 0.80 && median < 1.05,
                 qPrintable(QStringLiteral("%1 kpc: %2").arg(bin).arg(median)));
    }
    QVERIFY(bins >= 8);

    // The diagram: the law's curve at 8 kpc on either side, points in it.
    Raster diagram(300, 170);
    const SlitReading reading = DrawSlitDiagram(state, diagram);
    QVERIFY(!reading.faceOn && reading.collected);
    QCOMPARE(reading.points, sight.SlitCount);
    const DiagramAxes axes = SlitAxes(diagram);
    const TColor curveColour = LawCurveColour(false);
    for (const double kpc : {-8.0, 8.0}) {
      const double speed = LawSpeedKmPerSecond(curve, 8) * (kpc < 0 ? -1 : 1);
      const int x = axes.PixelX(kpc);
      bool near = false;
      for (int dy = -1; dy <= 1; ++dy)
        near = near || diagram.ColorAt(x, axes.PixelY(speed) + dy) != clBlack;
      QVERIFY(near);
    }
    QVERIFY(CountColor(diagram, curveColour) > 50);
  }

  // Face-on no star moves along the line of sight: the diagram says so, divides nothing and
  // draws every point at 0 km/s, and no curve.
  void faceOnNothingIsDivided_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<bool>("deprojected");
    QTest::newRow("flat, divided") << int(Dark) << true;
    QTest::newRow("rigid, divided") << int(Rigid) << true;
    QTest::newRow("flat, as measured") << int(Dark) << false;
  }
  void faceOnNothingIsDivided() {
    QFETCH(int, law);
    QFETCH(bool, deprojected);
    SlitRun run(Law(law), 0);
    GalaxyState& state = *run.galaxy.state;
    state.Aids.SlitDeprojected = deprojected;
    const FrameSight& sight = run.Sight();
    QCOMPARE(sight.SinInclination, 0.0);
    QVERIFY(sight.SlitCount > 50);
    for (int k = 0; k < sight.SlitCount; ++k)
      QCOMPARE(sight.Slit[static_cast<std::size_t>(k)].kmPerSecond, 0.0f);
    Raster diagram(300, 170);
    const SlitReading reading = DrawSlitDiagram(state, diagram);
    QVERIFY(reading.faceOn);
    QCOMPARE(reading.points, sight.SlitCount);
    QCOMPARE(CountColor(diagram, LawCurveColour(false)), 0);
    const DiagramAxes axes = SlitAxes(diagram);
    int onZero = 0;
    for (int y = axes.Top(); y < axes.Bottom(); ++y)
      for (int x = axes.Left() + 1; x <= axes.Right(); ++x)
        if (diagram.ColorAt(x, y) == DopplerColourOfSpeed(0, false)) {
          QCOMPARE(y, axes.PixelY(0));
          ++onZero;
        }
    QVERIFY(onZero > 20);
  }

  // Without the slit nothing is collected and the diagram shows only its axes.
  void nothingCollectedWithoutTheSlit() {
    SlitRun run(Dark, 60, TeachingAids::kDefaultSlitWidth, false);
    QVERIFY(!run.Sight().SlitCollected);
    Raster diagram(300, 170);
    const SlitReading reading = DrawSlitDiagram(*run.galaxy.state, diagram);
    QVERIFY(!reading.collected);
    QCOMPARE(reading.points, 0);
    Raster axesOnly(300, 170);
    SlitAxes(axesOnly).Draw(axesOnly);
    QVERIFY(SamePixels(diagram, axesOnly));
  }

  // The band lies under the stars in the slit's rows, in its dim colour wherever no star is;
  // the rest of the frame is the plain one; and the frame after the slit is switched off is
  // the plain frame in every pixel.
  void bandIsDrawnAndErased_data() {
    QTest::addColumn<int>("law");
    QTest::newRow("flat") << int(Dark);
    QTest::newRow("rigid") << int(Rigid);
  }
  void bandIsDrawnAndErased() {
    QFETCH(int, law);
    const SlitRun plain(Law(law), 40, TeachingAids::kDefaultSlitWidth, false);
    const SlitRun slit(Law(law), 40);
    const SlitRows rows = SlitRowsFor(TeachingAids::kDefaultSlitWidth);
    int band = 0;
    for (int y = 0; y < kDrawingAreaSize; ++y) {
      for (int x = 0; x < kDrawingAreaSize; ++x) {
        const TColor shown = slit.frame.ColorAt(x, y);
        const TColor without = plain.frame.ColorAt(x, y);
        if (y < rows.top || y >= rows.bottom || without != clBlack) {
          QCOMPARE(shown, without);
        } else {
          QCOMPARE(shown, kSlitColour);
          ++band;
        }
      }
    }
    QVERIFY(band > kDrawingAreaSize * 10);

    // Changed during the run: the next frame is that of a run with the new slit all along.
    // The band's rows are left from frame to frame for the next band to cover: switched off
    // or narrowed, the rows no band covers now are black again.
    auto frameAfter = [&](int width, bool slit, int widthLater, bool slitLater) {
      GalaxyFixture galaxy(kSeed);
      galaxy.Generate(26);
      GalaxyState& state = *galaxy.state;
      state.CosInclination = CosInclinationFor(40);
      state.Speed = 120;
      state.Aids.Shown = true;
      state.Aids.Slit = slit;
      state.Aids.SlitWidth = width;
      return RunToFrame(galaxy, Law(law), kCapturedFrame + 1, [&](int frame) {
        if (frame != kCapturedFrame) return;
        state.Aids.Slit = slitLater;
        state.Aids.SlitWidth = widthLater;
      });
    };
    constexpr int kWide = TeachingAids::kMaxSlitWidth;
    constexpr int kNarrow = TeachingAids::kDefaultSlitWidth;
    QVERIFY(SamePixels(frameAfter(kNarrow, true, kNarrow, false),
                       frameAfter(kNarrow, false, kNarrow, false)));
    QVERIFY(SamePixels(frameAfter(kWide, true, kNarrow, true),
                       frameAfter(kNarrow, true, kNarrow, true)));
    QVERIFY(
        SamePixels(frameAfter(kNarrow, true, kWide, true), frameAfter(kWide, true, kWide, true)));
  }

  // The slit of the frame on show is collected when the diagram asks for it, from the stars as
  // that frame turned them and its glyph list tells in the slit's rows: what changed since
  // (the inclination, the slit's width) does not reach it. A frame whose cache was prepared
  // anew since, as a new run does, is not collected.
  void collectedFromTheFrameOnShow_data() {
    QTest::addColumn<int>("law");
    QTest::addColumn<int>("width");
    QTest::newRow("flat, 20 rows") << int(Dark) << 20;
    QTest::newRow("falling, 120 rows") << int(NoDark) << 120;
    QTest::newRow("rigid, 4 rows") << int(Rigid) << 4;
  }
  void collectedFromTheFrameOnShow() {
    QFETCH(int, law);
    QFETCH(int, width);
    const SlitRun untouched(Law(law), 50, width);
    const FrameSight& expected = untouched.Sight();
    QVERIFY(expected.SlitCount > width * 4);
    const SlitRun run(Law(law), 50, width);
    GalaxyState& state = *run.galaxy.state;
    QVERIFY(state.Sight.SlitPending);
    const SlitFrame frame = state.Sight.Pending;
    state.CosInclination = CosInclinationFor(10);
    state.Aids.SlitWidth = width == 4 ? 120 : 4;
    const FrameSight& sight = run.Sight();
    QVERIFY(sight.SlitCollected);
    QCOMPARE(sight.SlitCount, expected.SlitCount);
    for (std::size_t k = 0; k < static_cast<std::size_t>(sight.SlitCount); ++k) {
      QCOMPARE(sight.Slit[k].kpc, expected.Slit[k].kpc);
      QCOMPARE(sight.Slit[k].kmPerSecond, expected.Slit[k].kmPerSecond);
    }
    const int points = expected.SlitCount;
    // Asked again, the diagram finds the same points; after a new preparation, none.
    Raster diagram(300, 170);
    QCOMPARE(DrawSlitDiagram(state, diagram).points, points);
    state.Sight.Pending = frame;
    state.Sight.SlitPending = true;
    state.Frames.Prepare(ViewOf(state));
    const SlitReading stale = DrawSlitDiagram(state, diagram);
    QVERIFY(!stale.collected);
    QCOMPARE(stale.points, 0);
  }
};

QTEST_GUILESS_MAIN(TestSlit)
#include "tst_slit.moc"
