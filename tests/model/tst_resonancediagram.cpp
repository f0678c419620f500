// The resonance diagram: Omega, Omega -/+ kappa / 2 and the pattern speed's line against the hand
// figures of a flat 220 km/s curve, clipped to the plot; the crossings' rings at ResonancesOf's
// radii for every law and the hand figure's corotation; the rigid disc's constant Omega with
// Omega - kappa / 2 on the zero line; and a hidden law that leaves the axes and the line alone.

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/base/raster.h"
#include "model/diagrams/rotationdiagram.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/law.h"

using namespace sternwirbel;

Q_DECLARE_METATYPE(sternwirbel::Law)
Q_DECLARE_METATYPE(sternwirbel::RotationCurve)

namespace {

constexpr RotationCurve kFlat = RotationCurve::PowerLaw(220.0, 0.0);
// Large enough that one pixel row holds less than 0.3 km/s/kpc, finer than the hand figures'
// rounding to 0.1 plus half a row.
constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr TColor kStars = clWhite;
constexpr TColor kAxes = clGray;

ResonanceScene SceneOf(RotationCurve curve, double patternSpeed) {
  ResonanceScene scene;
  scene.curve = curve;
  scene.patternSpeed = patternSpeed;
  scene.starColor = kStars;
  scene.penColor = kAxes;
  return scene;
}

Raster Drawn(const ResonanceScene& scene) {
  Raster raster(kWidth, kHeight);
  DrawResonanceDiagram(scene, raster);
  return raster;
}

// Whether a pixel of that colour lies within `rows` rows of (x, y) and `columns` columns.
bool Near(const Raster& raster, ScreenPoint at, int columns, int rows, TColor color) {
  for (int dx = -columns; dx <= columns; ++dx)
    for (int dy = -rows; dy <= rows; ++dy)
      if (raster.Contains(at.px + dx, at.py + dy) &&
          raster.ColorAt(at.px + dx, at.py + dy) == color)
        return true;
  return false;
}

int CountInRows(const Raster& raster, int fromRow, int toRow, TColor color) {
  int n = 0;
  for (int y = fromRow; y <= toRow; ++y)
    for (int x = 0; x < raster.Width(); ++x) n += raster.ColorAt(x, y) == color;
  return n;
}

// A ring of the diagram (side 7) centred there: its four corners in the colour.
bool RingAt(const Raster& raster, ScreenPoint at, TColor color) {
  for (const int dx : {-3, 3})
    for (const int dy : {-3, 3})
      if (raster.ColorAt(at.px + dx, at.py + dy) != color) return false;
  return true;
}

}  // namespace

class TestResonanceDiagram : public QObject {
  Q_OBJECT

 private slots:
  // The hand table of a flat 220 km/s curve, km/s/kpc; Omega + kappa / 2 is Omega plus half
  // the table's kappa. A figure above the axis's top (100) is not drawn in its column.
  void flatCurveAtTheHandFigures_data() {
    QTest::addColumn<double>("kpc");
    QTest::addColumn<double>("omega");
    QTest::addColumn<double>("kappa");
    QTest::addColumn<double>("inner");
    QTest::newRow("2 kpc") << 2.0 << 110.0 << 155.6 << 32.2;
    QTest::newRow("4 kpc") << 4.0 << 55.0 << 77.8 << 16.1;
    QTest::newRow("8.5 kpc") << 8.5 << 25.9 << 36.6 << 7.6;
    QTest::newRow("15 kpc") << 15.0 << 14.7 << 20.7 << 4.3;
  }
  void flatCurveAtTheHandFigures() {
    QFETCH(double, kpc);
    QFETCH(double, omega);
    QFETCH(double, kappa);
    QFETCH(double, inner);
    const Raster raster = Drawn(SceneOf(kFlat, 18));
    const DiagramAxes axes = ResonanceDiagramAxes(kWidth, kHeight);
    const int px = axes.PixelX(kpc);
    const double outer = omega + kappa / 2;
    const bool shown = omega <= kResonanceTopKmPerSecondPerKpc;
    QCOMPARE(Near(raster, axes.ToPixel(kpc, omega), 0, 1, kStars), shown);
    if (!shown)
      for (int y = 0; y < kHeight; ++y) QVERIFY(raster.ColorAt(px, y) != kStars);
    QVERIFY(Near(raster, axes.ToPixel(kpc, inner), 0, 1, kLindbladColour));
    // Dashed: within a dash's length of the column, where the curve moves by less than two
    // rows over so few columns in the outer disc; above the top nearer the centre.
    if (outer > kResonanceTopKmPerSecondPerKpc) {
      for (int y = 0; y < axes.PixelY(inner) - 1; ++y)
        QVERIFY(raster.ColorAt(px, y) != kLindbladColour);
    } else if (kpc > 8) {
      QVERIFY(Near(raster, axes.ToPixel(kpc, outer), 4, 3, kLindbladColour));
    }
    // The pattern speed's line across the plot.
    QCOMPARE(raster.ColorAt(px, axes.PixelY(18)), kPatternSpeedColor);
  }

  // Nothing of the curves above the plot, where the unit and the labels are, though Omega and
  // Omega + kappa / 2 of a flat curve grow without bound towards the centre.
  void clippedToThePlot() {
    const Raster raster = Drawn(SceneOf(kFlat, 18));
    const DiagramAxes axes = ResonanceDiagramAxes(kWidth, kHeight);
    for (const TColor colour : {kStars, kLindbladColour, kPatternSpeedColor})
      QCOMPARE(CountInRows(raster, 0, axes.Top() - 1, colour), 0);
    // Omega comes in at the top: its first column below it lies near the radius where
    // Omega = 100, 2.2 kpc.
    int first = -1;
    for (int x = axes.Left(); x <= axes.Right() && first < 0; ++x)
      if (raster.ColorAt(x, axes.Top()) == kStars) first = x;
    QVERIFY(std::abs(axes.ValueX(first) - 2.2) < 0.1);
  }

  // A ring at every radius ResonancesOf gives, on the pattern speed's line: corotation's in its
  // colour, the Lindblad resonances' in theirs; for each law and pattern speeds across the
  // aids' range, and the hand figure's corotation at 220 / 18 = 12.2 kpc.
  void ringsAtTheResonances_data() {
    QTest::addColumn<RotationCurve>("curve");
    QTest::addColumn<double>("pattern");
    QTest::addColumn<double>("handCorotation");  // kpc, or 0 where none is given by hand
    QTest::newRow("flat 220, 18") << kFlat << 18.0 << 12.2;
    QTest::newRow("flat 220, 30") << kFlat << 30.0 << 7.3;
    for (const Law law : {Law::WithDarkMatter, Law::WithoutDarkMatter, Law::Rigid})
      for (const double pattern : {5.0, 18.0, 40.0, 60.0})
        QTest::addRow("law %d, %g", static_cast<int>(law), pattern)
            << CurveOf(law) << pattern << (law == Law::WithDarkMatter && pattern == 18 ? 12.2 : 0);
  }
  void ringsAtTheResonances() {
    QFETCH(RotationCurve, curve);
    QFETCH(double, pattern);
    QFETCH(double, handCorotation);
    const Raster raster = Drawn(SceneOf(curve, pattern));
    const DiagramAxes axes = ResonanceDiagramAxes(kWidth, kHeight);
    const Resonances radii = ResonancesOf(curve, pattern, DiscRadiusKpc());
    for (const double kpc : radii.corotation)
      QVERIFY(RingAt(raster, axes.ToPixel(kpc, pattern), kCorotationColour));
    // Where kappa is 0 (a curve falling faster than Kepler's) the three curves meet, and
    // corotation's ring lies over the others.
    const auto atCorotation = [&radii](double kpc) {
      return std::any_of(radii.corotation.begin(), radii.corotation.end(),
                         [kpc](double r) { return std::abs(r - kpc) < 1e-3; });
    };
    for (const std::vector<double>* list : {&radii.innerLindblad, &radii.outerLindblad})
      for (const double kpc : *list)
        if (!atCorotation(kpc))
          QVERIFY2(RingAt(raster, axes.ToPixel(kpc, pattern), kLindbladColour),
                   qPrintable(QString::number(kpc)));
    if (handCorotation > 0) {
      QCOMPARE(radii.corotation.size(), std::size_t{1});
      QVERIFY(std::abs(radii.corotation.front() - handCorotation) < 0.05);
      // The ring within the hand figure's rounding, 0.05 kpc or 2 columns here.
      const ScreenPoint hand = axes.ToPixel(handCorotation, pattern);
      bool near = false;
      for (int dx = -2; dx <= 2; ++dx)
        near = near || RingAt(raster, {hand.px + dx, hand.py}, kCorotationColour);
      QVERIFY(near);
    }
    // No ring anywhere else: as many corotation corners as rings make.
    int corners = 0;
    for (int y = axes.Top(); y <= axes.Bottom(); ++y)
      for (int x = axes.Left(); x <= axes.Right(); ++x)
        corners += RingAt(raster, {x, y}, kCorotationColour);
    QCOMPARE(corners, static_cast<int>(radii.corotation.size()));
  }

  // The rigid disc turns at one Omega, 220 km/s / 15 kpc = 14.7 km/s/kpc at every radius; its
  // kappa is 2 Omega, so Omega - kappa / 2 lies on the zero line and Omega + kappa / 2 at 29.3.
  void rigidDisc() {
    const Raster raster = Drawn(SceneOf(CurveOf(Law::Rigid), 18));
    const DiagramAxes axes = ResonanceDiagramAxes(kWidth, kHeight);
    for (const double kpc : {1.0, 4.0, 8.5, 14.0}) {
      QVERIFY(Near(raster, axes.ToPixel(kpc, 220.0 / 15), 0, 1, kStars));
      QCOMPARE(raster.ColorAt(axes.PixelX(kpc), axes.Bottom()), kLindbladColour);
      QVERIFY(Near(raster, axes.ToPixel(kpc, 2 * 220.0 / 15), 4, 1, kLindbladColour));
    }
  }

  // A hidden law: the axes and the pattern speed's line, the same for every law.
  void hiddenLaw() {
    std::vector<Raster> pictures;
    for (const Law law : {Law::WithDarkMatter, Law::WithoutDarkMatter, Law::Rigid}) {
      ResonanceScene scene = SceneOf(CurveOf(law), 18);
      scene.lawHidden = true;
      scene.markedEllipses = {10, 50, 100};
      scene.probeKpc = 5;
      pictures.push_back(Drawn(scene));
      const Raster& raster = pictures.back();
      for (const TColor colour : {kStars, kLindbladColour, kCorotationColour, kMarkColor})
        QCOMPARE(CountInRows(raster, 0, kHeight - 1, colour), 0);
      QVERIFY(CountInRows(raster, 0, kHeight - 1, kPatternSpeedColor) > 400);
    }
    for (const Raster& picture : pictures)
      QVERIFY(std::equal(picture.Bits(), picture.Bits() + kWidth * kHeight, pictures[0].Bits()));
  }

  // The v(r) diagram's scene turned to resonances draws this diagram of the scene's law.
  void fromTheRotationCurveScene() {
    RotationCurveScene scene;
    scene.law = Law::WithoutDarkMatter;
    scene.resonances = true;
    scene.patternSpeed = 25;
    scene.starColor = kStars;
    scene.penColor = kAxes;
    Raster viaScene(kWidth, kHeight);
    DrawRotationCurve(scene, viaScene);
    const Raster direct = Drawn(SceneOf(CurveOf(Law::WithoutDarkMatter), 25));
    QVERIFY(std::equal(direct.Bits(), direct.Bits() + kWidth * kHeight, viaScene.Bits()));
    scene.resonances = false;
    Raster rotation(kWidth, kHeight);
    DrawRotationCurve(scene, rotation);
    QVERIFY(!std::equal(direct.Bits(), direct.Bits() + kWidth * kHeight, rotation.Bits()));
  }
};

QTEST_GUILESS_MAIN(TestResonanceDiagram)
#include "tst_resonancediagram.moc"
