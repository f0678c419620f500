// The inclination view: the still picture redrawn at once while it is on display.

#include <QtTest>

#include "galaxyfixture.h"
#include "model/frame/mapping.h"
#include "model/inclinationview.h"
#include "rasterprobe.h"

using namespace sternwirbel;

class TestInclination : public QObject {
  Q_OBJECT

 private slots:
  void cosInclination_data() {
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("expected");
    QTest::newRow("0") << 0 << 1.0;
    QTest::newRow("60") << 60 << 0.5;
    QTest::newRow("80") << 80 << 0.17365;
  }
  void cosInclination() {
    QFETCH(int, degrees);
    QFETCH(double, expected);
    QVERIFY(std::abs(CosInclinationFor(degrees) - expected) < 1e-5);
  }

  void starOnTheYAxis_data() {
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("py");
    QTest::newRow("face-on") << 0 << 217;
    QTest::newRow("80 degrees") << 80 << 286;
  }
  void starOnTheYAxis() {
    QFETCH(int, degrees);
    QFETCH(int, py);
    GalaxyFixture galaxy;
    galaxy.Generate();
    // A one-star galaxy at model (0, 100), drawn as a pixel.
    galaxy.state->StarCount = 1;
    galaxy.state->Stars[1] = TStar{};
    galaxy.state->Stars[1].Y = 100;
    galaxy.state->Stars[1].Kind = 2;
    ApplyInclination(*galaxy.state, galaxy.host, degrees);
    QCOMPARE(CountLit(galaxy.host.screen), 1);
    QCOMPARE(galaxy.host.screen.ColorAt(300, py), clWhite);
  }

  void redrawDropsTheAxesAndReturnsTheGeneratedPicture() {
    GalaxyFixture galaxy(4);
    galaxy.Generate();
    const Raster generated = galaxy.host.screen;
    ApplyInclination(*galaxy.state, galaxy.host, 1);
    ApplyInclination(*galaxy.state, galaxy.host, 0);
    // Same stars, but row and column 300 now hold only what stars put there.
    int differing = 0;
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 600; ++x) {
        const bool onAxis = x == 300 || y == 300;
        if (!onAxis)
          QCOMPARE(galaxy.host.screen.ColorAt(x, y), generated.ColorAt(x, y));
        else
          differing += galaxy.host.screen.ColorAt(x, y) != generated.ColorAt(x, y);
      }
    }
    QVERIFY(differing > 500);
  }

  void everyStarStaysInTheFlattenedBand() {
    GalaxyFixture galaxy(8);
    galaxy.Generate();
    ApplyInclination(*galaxy.state, galaxy.host, 80);
    // 383 units x 0.83 px x cos 80 degrees: at most 56 rows above or below row 300, plus the box.
    QVERIFY(BlackOutsideBand(galaxy.host.screen, 57));
    QVERIFY(CountLit(galaxy.host.screen) > 2000);
  }

  // A redraw shows the records as they are after the latest generation or change of the
  // table, star by star, however many redraws came before; and a range error in a redraw is
  // raised again by the next one.
  void redrawShowsTheLatestGeneration() {
    GalaxyFixture galaxy(9);
    GalaxyState& state = *galaxy.state;
    const auto checkRedraw = [&](int degrees) {
      ApplyInclination(state, galaxy.host, degrees);
      Raster expected(600, 600);
      expected.SetPenColor(state.PenColor);
      for (int j = 1; j <= state.StarCount; ++j)
        PlotStar(expected, state.StarColor, MapToScreen(state, state.Stars[j].X, state.Stars[j].Y),
                 state.Stars[j].Kind);
      return SamePixels(expected, galaxy.host.screen);
    };
    galaxy.Generate(20);
    QVERIFY(checkRedraw(45));
    QVERIFY(checkRedraw(80));
    const int firstCount = state.StarCount;
    state.DensityFactor = DensityRowFor(8)->DensityFactor;
    galaxy.Generate(30);
    QVERIFY(state.StarCount != firstCount);
    QVERIFY(checkRedraw(45));
    // A record written elsewhere, with the table's version changed as it must be then.
    state.Stars[1].X += 50;
    ++state.StarTableVersion;
    QVERIFY(checkRedraw(45));
    state.StarCount = StarTable::kLastIndex + 1;
    QVERIFY_THROWS_EXCEPTION(ERangeError, ApplyInclination(state, galaxy.host, 10));
    QVERIFY_THROWS_EXCEPTION(ERangeError, ApplyInclination(state, galaxy.host, 20));
  }

  void nothingIsDrawnBeforeTheFirstGeneration() {
    GalaxyFixture galaxy;
    galaxy.host.screen.Fill(0x123456);
    ApplyInclination(*galaxy.state, galaxy.host, 45);
    QVERIFY(std::abs(galaxy.state->CosInclination - std::sqrt(0.5)) < 1e-15);
    QCOMPARE(galaxy.host.flushes, 0);
    QCOMPARE(galaxy.host.screen.ColorAt(300, 300), TColor{0x123456});
  }

  void noRedrawOnceTheStillViewIsGone() {
    GalaxyFixture galaxy;
    galaxy.Generate();
    galaxy.state->StillView = false;
    const int flushes = galaxy.host.flushes;
    ApplyInclination(*galaxy.state, galaxy.host, 30);
    QCOMPARE(galaxy.host.flushes, flushes);
    QCOMPARE(galaxy.state->CosInclination, CosInclinationFor(30));
  }
};

QTEST_APPLESS_MAIN(TestInclination)
#include "tst_inclination.moc"
