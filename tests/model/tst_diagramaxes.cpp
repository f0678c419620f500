// The aids' diagrams share one layout of their axes: ticks on nice numbers at the pixels the
// mapping gives, every tick label and unit drawn whole inside the raster with the small font,
// a zero line where an axis crosses zero, larger glyphs where the raster has room.

#include <QtTest>
#include <cmath>
#include <set>
#include <string>

#include "model/diagrams/diagramaxes.h"
#include "rasterprobe.h"

using namespace sternwirbel;

namespace {

const DiagramColours kColours{clBlack, clGray, clSilver, 0x404040};

// The pixels text inks, drawn alone with room around it.
int InkOf(const std::string& text, int scale) {
  Raster alone(TextWidth(text, scale) + 4, TextHeight(scale) + 4);
  DrawText(alone, 2, 2, text, clWhite, scale);
  return CountColor(alone, clWhite);
}

Axis MakeAxis(double min, double max, double step, const char* unit) {
  return Axis{min, max, step, unit, '.'};
}

}  // namespace

class TestDiagramAxes : public QObject {
  Q_OBJECT

 private slots:
  void niceTickStep_data() {
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("maxTicks");
    QTest::addColumn<double>("step");
    QTest::newRow("15 kpc in 6") << 15.0 << 6 << 5.0;  // 2.5 -> 5
    QTest::newRow("30 kpc in 6") << 30.0 << 6 << 5.0;  // exactly 5
    QTest::newRow("30 kpc in 8") << 30.0 << 8 << 5.0;  // 3.75 -> 5
    QTest::newRow("600 km/s in 6") << 600.0 << 6 << 100.0;
    QTest::newRow("250 km/s in 5") << 250.0 << 5 << 50.0;
    QTest::newRow("220 km/s in 5") << 220.0 << 5 << 50.0;  // 44 -> 50
    QTest::newRow("1 in 4") << 1.0 << 4 << 0.5;            // 0.25 -> 0.5
    QTest::newRow("1.1 in 6") << 1.1 << 6 << 0.2;          // 0.183 -> 0.2
    QTest::newRow("9 in 1") << 9.0 << 1 << 10.0;
  }
  void niceTickStep() {
    QFETCH(double, span);
    QFETCH(int, maxTicks);
    QFETCH(double, step);
    QCOMPARE(NiceTickStep(span, maxTicks), step);
  }

  void tickLabel_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<char>("decimalMark");
    QTest::addColumn<QString>("label");
    QTest::newRow("zero") << 0.0 << 5.0 << '.' << "0";
    QTest::newRow("negative") << -15.0 << 5.0 << '.' << "-15";
    QTest::newRow("hundreds") << 250.0 << 50.0 << '.' << "250";
    QTest::newRow("rounding near zero is no -0") << -1e-12 << 0.5 << '.' << "0.0";
    QTest::newRow("half step, comma") << 2.5 << 0.5 << ',' << "2,5";
    QTest::newRow("step 0.2 after sums") << 0.1 + 0.2 + 0.3 << 0.2 << '.' << "0.6";
    QTest::newRow("step 0.05") << -0.15 << 0.05 << '.' << "-0.15";
  }
  void tickLabel() {
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(char, decimalMark);
    QFETCH(QString, label);
    Axis axis = MakeAxis(-1, 1, step, "");
    axis.decimalMark = decimalMark;
    QCOMPARE(QString::fromStdString(TickLabel(value, axis)), label);
  }

  // Every character the units and labels need has a glyph with ink, no two alike.
  void fontCoversTheUnits() {
    const std::string needed = "0123456789-+.,/kpcmsMyrv";
    std::set<std::string> shapes;
    for (const char c : needed) {
      QVERIFY2(HasGlyph(c), std::string(1, c).c_str());
      Raster glyph(5, 8);
      DrawText(glyph, 0, 0, std::string(1, c), clWhite, 1);
      QVERIFY2(CountLit(glyph) > 0, std::string(1, c).c_str());
      shapes.insert(
          std::string(reinterpret_cast<const char*>(glyph.Bits()), std::size_t{5} * 8 * 4));
    }
    QCOMPARE(static_cast<int>(shapes.size()), static_cast<int>(needed.size()));
    QVERIFY(HasGlyph(' '));
    QVERIFY(!HasGlyph('Q'));
    QCOMPARE(TextWidth("km/s", 1), 4 * 6 - 1);
    QCOMPARE(TextWidth("km/s", 2), 2 * (4 * 6 - 1));
    QCOMPARE(TextHeight(2), 16);
    // At scale 2 each dot is a 2 x 2 block: four times the ink.
    QCOMPARE(InkOf("-250 kpc", 2), 4 * InkOf("-250 kpc", 1));
  }

  // The diagrams' words in German and English: every letter but Q, the umlauts, ß, µ, the
  // arrows and marks, each with ink and no two alike; UTF-8 text is measured in characters.
  void fontCoversTheWords() {
    const QString needed =
        QStringLiteral("ABCDEFGHIJKLMNOPRSTUVWXYZabcdefghijklmnopqrstuvwxyzäöüÄÖÜßµ←→():;=%'~!?&");
    std::set<std::string> shapes;
    for (const char32_t c : needed.toUcs4()) {
      QVERIFY(HasGlyph(c));
      const std::string utf8 = QString::fromUcs4(&c, 1).toStdString();
      std::size_t at = 0;
      QCOMPARE(NextCodePoint(utf8, at), c);
      QCOMPARE(at, utf8.size());
      Raster glyph(5, 8);
      DrawText(glyph, 0, 0, utf8, clWhite, 1);
      QVERIFY(CountLit(glyph) > 0);
      shapes.insert(
          std::string(reinterpret_cast<const char*>(glyph.Bits()), std::size_t{5} * 8 * 4));
    }
    QCOMPARE(shapes.size(), static_cast<std::size_t>(needed.toUcs4().size()));
    QCOMPARE(TextWidth("Maßstab", 1), 7 * 6 - 1);
    QCOMPARE(TextWidth("auf uns zu ←", 1), 12 * 6 - 1);
  }

  void layout_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("xStep");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<double>("yMax");
    QTest::addColumn<double>("yStep");
    QTest::addColumn<int>("scale");
    // The panel's position-velocity diagram and rotation curve, a small one, a projector's.
    QTest::newRow("slit 300x170") << 300 << 170 << -15.0 << 15.0 << 5.0 << -300.0 << 300.0 << 100.0
                                  << 1;
    QTest::newRow("curve 300x170") << 300 << 170 << 0.0 << 15.0 << 1.0 << 0.0 << 250.0 << 50.0 << 1;
    QTest::newRow("small 160x100")
        << 160 << 100 << -15.0 << 15.0 << 1.0 << -300.0 << 300.0 << 50.0 << 1;
    QTest::newRow("large 600x340")
        << 600 << 340 << -15.0 << 15.0 << 5.0 << -300.0 << 300.0 << 100.0 << 2;
    QTest::newRow("fractions 300x170")
        << 300 << 170 << 0.0 << 1.0 << 0.1 << -1.1 << 1.1 << 0.2 << 1;
  }
  // Ticks at the mapped pixels, outward from the frame; the plot area's corners where the
  // axes' ends map; labels and units drawn whole (none clipped or overlapping another part).
  void layout() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, xStep);
    QFETCH(double, yMin);
    QFETCH(double, yMax);
    QFETCH(double, yStep);
    QFETCH(int, scale);
    const DiagramAxes axes(width, height, MakeAxis(xMin, xMax, xStep, "kpc"),
                           MakeAxis(yMin, yMax, yStep, "km/s"));
    QCOMPARE(axes.GlyphScale(), scale);
    QCOMPARE(axes.PixelX(xMin), axes.Left());
    QCOMPARE(axes.PixelX(xMax), axes.Right());
    QCOMPARE(axes.PixelY(yMax), axes.Top());
    QCOMPARE(axes.PixelY(yMin), axes.Bottom());
    QVERIFY(axes.Left() > 0 && axes.Right() < width - 1);
    QVERIFY(axes.Top() > 0 && axes.Bottom() < height - 1);
    QVERIFY(axes.Right() - axes.Left() >= width / 2);
    QVERIFY(axes.Bottom() - axes.Top() >= height / 2);
    QVERIFY(std::fabs(axes.ValueX(axes.PixelX(xMin + 0.37 * (xMax - xMin))) -
                      (xMin + 0.37 * (xMax - xMin))) <=
            (xMax - xMin) / (axes.Right() - axes.Left()));

    Raster raster(width, height);
    axes.Draw(raster, kColours);
    const int tick = 3 * scale;
    const auto xTicks = axes.XTicks();
    QCOMPARE(static_cast<int>(xTicks.size()),
             static_cast<int>(std::lround((xMax - xMin) / xStep)) + 1);
    QCOMPARE(xTicks.front(), xMin);
    std::set<int> tickColumns;
    int ink = InkOf("kpc", scale) + InkOf("km/s", scale);
    for (const double value : xTicks) {
      const int px = axes.PixelX(value);
      tickColumns.insert(px);
      for (int row = axes.Bottom() + 1; row <= axes.Bottom() + tick; ++row)
        QCOMPARE(raster.ColorAt(px, row), clGray);
      QCOMPARE(raster.ColorAt(px, axes.Bottom() + tick + 1), clBlack);
      if (axes.XLabelled(value)) ink += InkOf(TickLabel(value, axes.XAxis()), scale);
    }
    for (int px = axes.Left(); px <= axes.Right(); ++px)
      if (!tickColumns.contains(px)) QCOMPARE(raster.ColorAt(px, axes.Bottom() + 1), clBlack);
    for (const double value : axes.YTicks()) {
      const int py = axes.PixelY(value);
      for (int column = axes.Left() - tick; column < axes.Left(); ++column)
        QCOMPARE(raster.ColorAt(column, py), clGray);
      if (axes.YLabelled(value)) ink += InkOf(TickLabel(value, axes.YAxis()), scale);
    }
    // Zero is labelled where it is a tick, and thinning leaves several labels on each axis.
    if (xMin <= 0) QVERIFY(axes.XLabelled(0));
    QVERIFY(axes.YLabelled(0));
    const auto labelled = [](const std::vector<double>& ticks, auto isLabelled) {
      return std::count_if(ticks.begin(), ticks.end(), isLabelled);
    };
    QVERIFY(labelled(xTicks, [&](double t) { return axes.XLabelled(t); }) >= 3);
    QVERIFY(labelled(axes.YTicks(), [&](double t) { return axes.YLabelled(t); }) >= 3);
    QCOMPARE(CountColor(raster, clSilver), ink);
    // The frame: the left column and the bottom row of the plot.
    for (int row = axes.Top(); row <= axes.Bottom(); ++row)
      QCOMPARE(raster.ColorAt(axes.Left(), row), clGray);
    for (int column = axes.Left(); column <= axes.Right(); ++column)
      QCOMPARE(raster.ColorAt(column, axes.Bottom()), clGray);
  }

  // A colour bar's axes: speeds along x, no y axis at all, and the bar's room reaching up to
  // the margin.
  void hiddenAxis() {
    Axis hidden = MakeAxis(0, 1, 1, "km/s");
    hidden.shown = false;
    const DiagramAxes axes(300, 60, MakeAxis(-250, 250, 100, "km/s"), hidden);
    QVERIFY(axes.YTicks().empty());
    QCOMPARE(axes.Top(), 2);
    Raster raster(300, 60);
    axes.Draw(raster, kColours);
    int ink = InkOf("km/s", 1);
    for (const double value : axes.XTicks())
      if (axes.XLabelled(value)) ink += InkOf(TickLabel(value, axes.XAxis()), 1);
    QCOMPARE(CountColor(raster, clSilver), ink);
    for (int row = axes.Top(); row < axes.Bottom(); ++row)
      QCOMPARE(raster.ColorAt(axes.Left(), row), clBlack);
    // The left end's label "-200" stays whole though no y labels make room for it.
    QVERIFY(axes.PixelX(-200) - TextWidth("-200", 1) / 2 >= 0);
  }

  void zeroLines_data() {
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("both axes cross zero") << -15.0 << -300.0 << true << true;
    QTest::newRow("speeds only") << 0.0 << -300.0 << false << true;
    QTest::newRow("positions only") << -15.0 << 0.0 << true << false;
    QTest::newRow("neither") << 0.0 << 0.0 << false << false;
  }
  void zeroLines() {
    QFETCH(double, xMin);
    QFETCH(double, yMin);
    QFETCH(bool, vertical);
    QFETCH(bool, horizontal);
    const DiagramAxes axes(300, 170, MakeAxis(xMin, 15, 5, "kpc"),
                           MakeAxis(yMin, 300, 100, "km/s"));
    Raster raster(300, 170);
    axes.Draw(raster, kColours);
    const int zeroX = axes.PixelX(0);
    const int zeroY = axes.PixelY(0);
    int expected = 0;
    if (vertical) {
      for (int row = axes.Top(); row < axes.Bottom(); ++row)
        QCOMPARE(raster.ColorAt(zeroX, row), TColor{0x404040});
      expected += axes.Bottom() - axes.Top();
    }
    if (horizontal) {
      for (int column = axes.Left() + 1; column <= axes.Right(); ++column)
        QCOMPARE(raster.ColorAt(column, zeroY), TColor{0x404040});
      expected += axes.Right() - axes.Left();
    }
    if (vertical && horizontal) --expected;  // they share the crossing
    QCOMPARE(CountColor(raster, 0x404040), expected);
  }
};

QTEST_APPLESS_MAIN(TestDiagramAxes)
#include "tst_diagramaxes.moc"
