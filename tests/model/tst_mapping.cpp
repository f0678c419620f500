// Screen mapping, rounding, the star glyphs and the checked star table.

#include <QtTest>

#include "model/frame/mapping.h"
#include "model/galaxystate.h"

using namespace sternwirbel;

// Checks the arithmetic that takes a star from model coordinates to pixels, then the state that
// holds the stars. The tests follow that path: Round turns a scaled coordinate into a 32-bit
// integer, MapToScreen places it about the centre at 300 with y flipped, and PlotStar draws the
// glyph for the star's kind, cut off at the canvas edge. A result outside 32 bits or an index
// outside the table has to surface as an exception, not as a wrapped number or a stray record.
// Each test builds its own canvas or state, so none depends on another.
class TestMapping : public QObject {
  Q_OBJECT

 private slots:
  // 0.5, 1.5 and 2.5 are exact in binary and so true ties: rounding halves up would give 3 for
  // 2.5, not 2. The rows off a tie catch truncation, which would turn 0.83 into 0.
  void roundHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("2.49") << 2.49 << 2;
    QTest::newRow("0.83") << 0.83 << 1;
    QTest::newRow("-2.51") << -2.51 << -3;
  }
  void roundHalvesToEven() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(Round(value), expected);
  }

  // NaN fails every ordered comparison, so a range check written as "too small or too large" would
  // let it through. The largest 32-bit value itself must still pass.
  void roundRaisesOverflowOutside32Bits() {
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, Round(3e9));
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, Round(-3e9));
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, Round(std::nan("")));
    QCOMPARE(Round(2147483647.0), 2147483647);
  }

  void mapToScreen_data() {
    QTest::addColumn<double>("cosInclination");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::newRow("origin") << 1.0 << 0.0 << 0.0 << 300 << 300;
    QTest::newRow("x = 1 rounds 0.83 up") << 1.0 << 1.0 << 0.0 << 301 << 300;
    QTest::newRow("x = 3 rounds 2.49 down") << 1.0 << 3.0 << 0.0 << 302 << 300;
    QTest::newRow("y grows upward") << 1.0 << 0.0 << 100.0 << 300 << 217;
    QTest::newRow("outermost star left of the area") << 1.0 << -383.0 << 0.0 << -18 << 300;
    QTest::newRow("outermost star below the area") << 1.0 << 0.0 << -383.0 << 300 << 618;
    // y becomes 100 x 0.83 x 0.5 = 41.5, which rounds to 42 and gives 300 - 42 = 258; x is not
    // foreshortened: 8.3 rounds to 8, giving 308.
    QTest::newRow("foreshortened by the inclination") << 0.5 << 10.0 << 100.0 << 308 << 258;
  }
  void mapToScreen() {
    QFETCH(double, cosInclination);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, px);
    QFETCH(int, py);
    QCOMPARE(MapToScreen(0.83, cosInclination, x, y), (ScreenPoint{px, py}));
  }

  void mapToScreenRaisesOverflowForHugePoints() {
    // Round itself fits 32 bits; the addition of the centre does not.
    constexpr double kFarOut = 2147483500.0 / 0.83;
    // 2147483500 + 300 is 153 above the largest 32-bit integer. A large negative y overflows the
    // same way, because it is subtracted from the centre.
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, MapToScreen(0.83, 1.0, kFarOut, 0.0));
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, MapToScreen(0.83, 1.0, 0.0, -kFarOut));
    QCOMPARE(MapToScreen(0.83, 1.0, -kFarOut, kFarOut).px, 300 - 2147483500);
  }

  void glyphs_data() {
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("py");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QPoint>>("expected");
    QTest::newRow("box at the centre")
        << 300 << 300 << 0 << QList<QPoint>{{299, 299}, {300, 299}, {299, 300}, {300, 300}};
    QTest::newRow("box at px 0 shows column 0 only")
        << 0 << 10 << 0 << QList<QPoint>{{0, 9}, {0, 10}};
    QTest::newRow("box at -18 shows nothing") << -18 << 618 << 0 << QList<QPoint>{};
    // The box covers px - 1 and px, so at 600 its left column, 599, is still on the canvas.
    QTest::newRow("box at 600 shows column 599")
        << 600 << 5 << 0 << QList<QPoint>{{599, 4}, {599, 5}};
    QTest::newRow("pixel") << 12 << 34 << 3 << QList<QPoint>{{12, 34}};
    QTest::newRow("pixel at 600 shows nothing") << 600 << 34 << 1 << QList<QPoint>{};
  }
  void glyphs() {
    QFETCH(int, px);
    QFETCH(int, py);
    QFETCH(int, kind);
    QFETCH(QList<QPoint>, expected);
    Raster canvas(kDrawingAreaSize, kDrawingAreaSize);
    constexpr TColor kPen = 0x8C8C8C;
    canvas.SetPenColor(kPen);
    PlotStar(canvas, clWhite, {px, py}, kind);
    QList<QPoint> lit;
    for (int y = 0; y < canvas.Height(); ++y)
      for (int x = 0; x < canvas.Width(); ++x)
        if (canvas.ColorAt(x, y) != clBlack) lit << QPoint(x, y);
    // Row by row, then by column: the order in which the scan above collects lit pixels, so the
    // lists compare directly.
    std::sort(expected.begin(), expected.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QCOMPARE(lit, expected);
    for (const QPoint& pixel : lit)
      QCOMPARE(canvas.ColorAt(pixel.x(), pixel.y()), kind == 0 ? kPen : clWhite);
  }

  void boxGlyphCornersAreOverflowChecked() {
    Raster canvas(10, 10);
    // px - 1 would still fit here, so the overflow arises on the far side of the box; in the next
    // line it is py - 1 that falls below the range.
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, PlotStar(canvas, clWhite, {2147483647, 0}, 0));
    QVERIFY_THROWS_EXCEPTION(EIntOverflow, PlotStar(canvas, clWhite, {0, -2147483647 - 1}, 0));
  }

  void starTableIsCheckedAndStartsZero() {
    auto state = std::make_unique<GalaxyState>();
    QCOMPARE(state->StarCount, 0);
    for (int index : {1, 6000, 12000}) {
      QCOMPARE(state->Stars[index].A, 0.0);
      QCOMPARE(state->Stars[index].Kind, 0);
    }
    // The table counts from 1, so index 0 is as much an error as 12001.
    QVERIFY_THROWS_EXCEPTION(ERangeError, state->Stars[0]);
    QVERIFY_THROWS_EXCEPTION(ERangeError, state->Stars[12001]);
    QVERIFY_THROWS_EXCEPTION(ERangeError, state->Stars[-1]);
  }

  void startValues() {
    auto state = std::make_unique<GalaxyState>();
    InitializeGalaxyState(*state, 0, 40);
    QCOMPARE(state->Scale, 0.83);
    QCOMPARE(state->CosInclination, 1.0);
    QCOMPARE(state->Speed, 40);
    QCOMPARE(state->DarkWeight, 1);
    QCOMPARE(state->NoDarkWeight, 0);
    QCOMPARE(state->DensityFactor, 5.37);
    QCOMPARE(state->StarColor, TColor{0xFFFFFF});
    QCOMPARE(state->PenColor, TColor{0x8C8C8C});
    // The pen colour is held twice, in the state and in the frame bitmap, and both must start
    // alike.
    QCOMPARE(state->FrameBitmap.PenColor(), TColor{0x8C8C8C});
    QVERIFY(!state->StopRequested && !state->Paused && !state->StillView);
  }
};

QTEST_APPLESS_MAIN(TestMapping)
#include "tst_mapping.moc"
