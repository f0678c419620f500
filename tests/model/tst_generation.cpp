// Generation: the fill rule's counts per ellipse and in total, the stored records, the axes and
// the density and sharpness tables.

#include <QtTest>
#include <cmath>
#include <functional>
#include <vector>

#include "galaxyfixture.h"
#include "model/frame/mapping.h"
#include "model/galaxy/rotationlaws.h"

using namespace sternwirbel;

namespace {

// Fixed seeds keep each run repeatable; with the eight density rows they make 40 cases of the
// bounds test.
constexpr std::uint64_t kSeeds[] = {1, 2, 3, 42, 20261215};

// Upper limit of the fill rule for a star drawn at semi-axis a. It is not monotone: it rises to a
// peak at a = 1 / 0.014, about 71.4, which lies in ellipse 18, and decays beyond. With row 4's
// factor 5.37 the peak is 5.37 * 71.4 * exp(-1), about 141.1.
double StarBound(double densityFactor, double a) {
  return densityFactor * a * std::exp(-0.014 * a);
}

// The ellipse a record belongs to: A = 3.8 i + k with k in 0..3.
int EllipseOf(const TStar& star) { return static_cast<int>(std::floor(star.A / 3.8 + 1e-9)); }

// Index 0 stays empty, so that counts[i] belongs to ellipse i; the records too are numbered from
// 1.
std::vector<int> CountsPerEllipse(const GalaxyState& state) {
  std::vector<int> counts(kEllipseCount + 1, 0);
  for (int j = 1; j <= state.StarCount; ++j)
    ++counts[static_cast<std::size_t>(EllipseOf(state.Stars[j]))];
  return counts;
}

// A host that lets a test look at the drawing area at the first flush, after ellipse 1.
struct SnapshotHost : FakeHost {
  // Replaces the base's flush and so has to count for itself. The raster is copied because later
  // ellipses go on drawing into the same screen.
  void FlushPaintBox() override {
    if (flushes++ == 0) firstFlush = std::make_unique<Raster>(screen);
  }
  std::unique_ptr<Raster> firstFlush;
};

}  // namespace

// Checks generated galaxies against the fill rule, the stored records and the picture, and checks
// the tables and formulas behind them directly. Each test that generates builds a state of its
// own, seeded where the result depends on the random draws, so the order of the tests does not
// matter. A slot ending in _data supplies the rows for the slot of the same name.
class TestGeneration : public QObject {
  Q_OBJECT

 private slots:
  void countsPerEllipseStayWithinTheFillRuleBounds_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<quint64>("seed");
    for (int position = 1; position <= 8; ++position)
      for (std::uint64_t seed : kSeeds)
        QTest::addRow("row %d seed %llu", position, static_cast<unsigned long long>(seed))
            << position << quint64{seed};
  }
  void countsPerEllipseStayWithinTheFillRuleBounds() {
    QFETCH(int, position);
    QFETCH(quint64, seed);
    GalaxyFixture galaxy(seed);
    const DensityRow row = *DensityRowFor(position);
    galaxy.state->DensityFactor = row.DensityFactor;
    galaxy.Generate();

    const std::vector<int> counts = CountsPerEllipse(*galaxy.state);
    for (int i = 1; i <= kEllipseCount; ++i) {
      // Both ends are sought over the four bands, since the bound grows with the band on inner
      // ellipses and shrinks on outer ones; neither band 0 nor band 3 is the smallest throughout.
      double smallest = 1e300;
      double largest = 0;
      for (int band = 0; band < 4; ++band) {
        const double bound = StarBound(row.DensityFactor, 3.8 * i + band);
        smallest = std::min(smallest, bound);
        largest = std::max(largest, bound);
      }
      const int count = counts[static_cast<std::size_t>(i)];
      // An ellipse is filled until its count exceeds the bound, hence floor + 1. Ellipse 1 with
      // factor 5.37 has bounds from 19.35 to 33.2, which allows 20 to 34 stars.
      QVERIFY2(count >= std::floor(smallest) + 1 && count <= std::floor(largest) + 1,
               qPrintable(QStringLiteral("ellipse %1 has %2 stars").arg(i).arg(count)));
    }
    const int expected = QString::fromLatin1(row.ExpectedCount.data(),
                                             static_cast<qsizetype>(row.ExpectedCount.size()))
                             .toInt();
    // The total varies with the seed, so the table's round figure gets a margin on both sides: for
    // 7000 that is 6910 to 7250.
    QVERIFY2(galaxy.state->StarCount >= expected - 90 && galaxy.state->StarCount <= expected + 250,
             qPrintable(QString::number(galaxy.state->StarCount)));
    QCOMPARE(galaxy.host.flushes, kEllipseCount);
  }

  // The fill rule's limits worked out for factor 5.37. Ellipses 18 and 19 sit at the peak, where
  // the bound hardly changes and leaves only 141 or 142; on ellipse 100 it stays between 9 and 10,
  // so the count is 10 whatever is drawn.
  void countsAtTheStartDensity() {
    GalaxyFixture galaxy(7);
    galaxy.Generate();
    const std::vector<int> counts = CountsPerEllipse(*galaxy.state);
    QVERIFY(counts[1] >= 20 && counts[1] <= 34);
    QVERIFY(counts[2] >= 37 && counts[2] <= 50);
    QVERIFY(counts[18] >= 141 && counts[18] <= 142);
    QVERIFY(counts[19] >= 141 && counts[19] <= 142);
    QVERIFY(counts[50] >= 70 && counts[50] <= 72);
    QCOMPARE(counts[100], 10);
    QVERIFY(std::abs(galaxy.state->StarCount - 7000) <= 150);
  }

  void recordsHoldTheirEllipseAndPoint() {
    GalaxyFixture galaxy(3);
    // Sharpness 30 gives the axis ratio 0.8, which the comparison of B with A below depends on.
    galaxy.Generate(30);
    const GalaxyState& state = *galaxy.state;
    QVERIFY(state.Stars[1].A >= 3.8 && state.Stars[1].A <= 6.8);
    QVERIFY(state.Stars[state.StarCount].A >= 380 && state.Stars[state.StarCount].A <= 383);
    int boxes = 0;
    int previousEllipse = 1;
    for (int j = 1; j <= state.StarCount; ++j) {
      const TStar& star = state.Stars[j];
      const int i = EllipseOf(star);
      // Records are stored ellipse by ellipse from the inside out, and no ellipse may be left
      // without a star.
      QVERIFY(i == previousEllipse || i == previousEllipse + 1);
      previousEllipse = i;
      QVERIFY(star.Kind >= 0 && star.Kind <= 4);
      boxes += star.Kind == 0;
      QCOMPARE(star.B, star.A * 0.8);
      // The limit lies just above a full turn, 2 pi = 6.28319.
      QVERIFY(star.Phase >= 0 && star.Phase < 6.285);
      QCOMPARE(star.SinTilt, std::sin(EllipseTilt(i)));
      QCOMPARE(star.CosTilt, std::cos(EllipseTilt(i)));
      QCOMPARE(star.OmegaDark, OmegaDarkFor(i));
      QCOMPARE(star.OmegaNoDark, OmegaNoDarkFor(i));
      // The point on the untilted ellipse, (A cos Phase, B sin Phase), turned by the tilt about
      // the centre.
      QCOMPARE(star.X, star.A * std::cos(star.Phase) * star.CosTilt -
                           star.B * std::sin(star.Phase) * star.SinTilt);
      QCOMPARE(star.Y, star.A * std::cos(star.Phase) * star.SinTilt +
                           star.B * std::sin(star.Phase) * star.CosTilt);
    }
    // One star in five is a box: 20 % of some 7000, well within four standard deviations.
    const double boxShare = static_cast<double>(boxes) / state.StarCount;
    QVERIFY2(boxShare > 0.18 && boxShare < 0.22, qPrintable(QString::number(boxShare)));
  }

  // Tolerances are mostly half a unit of the last decimal given. The tilts follow 45 - 4.5 i
  // degrees and are not reduced to one turn: ellipse 100 has -405.
  void angularSpeedsAndTilts_data() {
    QTest::addColumn<int>("ellipse");
    QTest::addColumn<double>("omegaDark");
    QTest::addColumn<double>("omegaNoDark");
    QTest::addColumn<double>("tiltDegrees");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("1") << 1 << 0.181 << 0.216 << 40.5 << 0.0005;
    QTest::newRow("5") << 5 << 0.126 << 0.130 << 22.5 << 0.0005;
    QTest::newRow("10") << 10 << 0.0865 << 0.0864 << 0.0 << 0.00005;
    QTest::newRow("20") << 20 << 0.0491 << 0.0478 << -45.0 << 0.00005;
    QTest::newRow("50") << 50 << 0.0200 << 0.0140 << -180.0 << 0.00005;
    QTest::newRow("100") << 100 << 0.0100 << 0.00333 << -405.0 << 0.000005;
  }
  void angularSpeedsAndTilts() {
    QFETCH(int, ellipse);
    QFETCH(double, omegaDark);
    QFETCH(double, omegaNoDark);
    QFETCH(double, tiltDegrees);
    QFETCH(double, tolerance);
    QVERIFY(std::abs(OmegaDarkFor(ellipse) - omegaDark) < tolerance);
    QVERIFY(std::abs(OmegaNoDarkFor(ellipse) - omegaNoDark) < tolerance);
    QVERIFY(std::abs(EllipseTilt(ellipse) * 180 / M_PI - tiltDegrees) < 1e-12);
  }

  void ellipseTenLiesAlongTheXAxis() {
    // Needs an absolute limit, since QCOMPARE's tolerance for doubles is relative and gives no
    // slack around 0.
    QVERIFY(std::abs(std::sin(EllipseTilt(10))) < 1e-15);
    QCOMPARE(std::cos(EllipseTilt(10)), 1.0);
  }

  void axesAndFirstEllipseOnTheDrawingArea() {
    auto state = std::make_unique<GalaxyState>();
    InitializeGalaxyState(*state, 0, 40);
    state->Random.Seed(5);
    SnapshotHost host;
    BeginGeneration(*state);
    GenerateGalaxy(*state, host, 26);
    const Raster& area = *host.firstFlush;
    // Ellipse 1 reaches no further than 6.8 units, 6 pixels, from the centre.
    auto nearCentre = [](int x, int y) { return std::abs(x - 300) <= 7 && std::abs(y - 300) <= 7; };
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 600; ++x) {
        if (nearCentre(x, y)) continue;
        // The axes start at pixel 1, so the pixels at x = 0 and y = 0 on them must stay black.
        const bool onAxis = (y == 300 && x >= 1) || (x == 300 && y >= 1);
        QCOMPARE(area.ColorAt(x, y), onAxis ? TColor{0x8C8C8C} : clBlack);
      }
    }
    int lit = 0;
    // The axis row and column are left out, as they are lit without any star.
    for (int y = 293; y <= 307; ++y)
      for (int x = 293; x <= 307; ++x) lit += area.ColorAt(x, y) != clBlack && x != 300 && y != 300;
    QVERIFY(lit > 0);
  }

  void everyStarIsPlottedWhereItMaps() {
    GalaxyFixture galaxy(11);
    galaxy.Generate();
    const GalaxyState& state = *galaxy.state;
    for (int j = 1; j <= state.StarCount; ++j) {
      const TStar& star = state.Stars[j];
      // Generation leaves CosInclination at 1, so this maps the face-on view that was drawn.
      const ScreenPoint at = MapToScreen(state, star.X, star.Y);
      // Boxes (Kind 0) are passed over, and so are stars that map outside the drawing area.
      if (star.Kind != 0 && galaxy.host.screen.Contains(at.px, at.py))
        QVERIFY(galaxy.host.screen.ColorAt(at.px, at.py) != clBlack);
    }
  }

  // The star array is reused, not cleared: only StarCount tells which records belong to the
  // present galaxy, and those above it keep the larger one's values.
  void smallerGalaxyLeavesHigherRecordsAlone() {
    GalaxyFixture galaxy(9);
    galaxy.state->DensityFactor = DensityRowFor(8)->DensityFactor;
    galaxy.Generate();
    const int largeCount = galaxy.state->StarCount;
    std::vector<TStar> large;
    for (int j = 1; j <= largeCount; ++j) large.push_back(galaxy.state->Stars[j]);

    galaxy.state->DensityFactor = DensityRowFor(1)->DensityFactor;
    galaxy.Generate();
    QVERIFY(galaxy.state->StarCount < largeCount);
    for (int j = galaxy.state->StarCount + 1; j <= largeCount; ++j)
      QVERIFY(galaxy.state->Stars[j] == large[static_cast<std::size_t>(j - 1)]);
    // The record after the largest galaxy was never written and still holds zero.
    QCOMPARE(galaxy.state->Stars[largeCount + 1].A, 0.0);
  }

  void generationSetsTheFlags() {
    GalaxyFixture galaxy;
    // Paused and CosInclination start from values that generation has to change, so the checks
    // below cannot pass by default.
    galaxy.state->Paused = true;
    galaxy.state->CosInclination = 0.5;
    galaxy.Generate();
    QVERIFY(galaxy.state->StillView);
    QVERIFY(galaxy.state->StopRequested);
    QVERIFY(!galaxy.state->Paused);
    QCOMPARE(galaxy.state->CosInclination, 1.0);
  }

  void densityTable_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("text");
    const double factors[] = {3.05, 3.82, 4.59, 5.37, 6.14, 6.92, 7.69, 8.48};
    for (int position = 1; position <= 8; ++position)
      QTest::addRow("%d", position)
          << position << factors[position - 1] << QString::number(3000 + 1000 * position);
  }
  void densityTable() {
    QFETCH(int, position);
    QFETCH(double, factor);
    QFETCH(QString, text);
    const auto row = DensityRowFor(position);
    // A failed QVERIFY leaves the test, so the row is read only when there is one.
    QVERIFY(row.has_value());
    QCOMPARE(row->DensityFactor, factor);
    QCOMPARE(QString::fromLatin1(row->ExpectedCount.data(),
                                 static_cast<qsizetype>(row->ExpectedCount.size())),
             text);
  }

  void positionsOutsideTheTableSelectNothing() {
    QVERIFY(!DensityRowFor(0).has_value());
    QVERIFY(!DensityRowFor(9).has_value());
  }

  // The eccentricity is position / 50 and the axis ratio sqrt(1 - e^2): position 26 gives 0.52 and
  // sqrt(0.7296) = 0.8542.
  void sharpness_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("eccentricity");
    QTest::addColumn<double>("axisRatio");
    QTest::newRow("diffus") << 20 << 0.4 << 0.9165;
    QTest::newRow("start") << 26 << 0.52 << 0.8542;
    QTest::newRow("scharf") << 30 << 0.6 << 0.8;
  }
  void sharpness() {
    QFETCH(int, position);
    QFETCH(double, eccentricity);
    QFETCH(double, axisRatio);
    QCOMPARE(EccentricityFor(position), eccentricity);
    QVERIFY(std::abs(AxisRatioFor(position) - axisRatio) < 0.0001);
  }

  // Much tighter than the 0.0001 allowed above, because the records test compares B with 0.8 A.
  void axisRatioIsExactlyFourFifthsWhenSharpest() { QCOMPARE(AxisRatioFor(30), 0.8); }
};

// Runs without an application object; the tests draw into rasters and need no event loop.
QTEST_APPLESS_MAIN(TestGeneration)
#include "tst_generation.moc"
