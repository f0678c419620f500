// The canvas's drawing rules: rectangles leave out their right and bottom edges, lines their
// end point, and everything is clipped at the edges.

#include <QtTest>
#include <utility>

#include "model/base/raster.h"

using namespace sternwirbel;

namespace {

// Draws on small black rasters and compares the lit pixels with hand-written lists, so a stray
// pixel fails a test as surely as a missing one. Slots with a _data twin run once per row of its
// table, and each run builds its own rasters, so no state passes between tests. The later tests
// turn from pixels to the content stamp: which calls renew it, and how copying and swapping carry
// it along.
constexpr TColor kPen = 0x8C8C8C;

// The pixels that differ from black, as "x,y" strings in row order.
QStringList LitPixels(const Raster& raster) {
  // Lists are compared in order, so expected pixels must be written row by row with x rising,
  // whatever the drawing direction. Black strokes leave no trace here.
  QStringList lit;
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x)
      if (raster.ColorAt(x, y) != clBlack) lit << QStringLiteral("%1,%2").arg(x).arg(y);
  return lit;
}

}  // namespace

class TestRaster : public QObject {
  Q_OBJECT

 private slots:
  void rectangleLeavesOutRightAndBottom_data() {
    QTest::addColumn<QRect>("corners");  // left, top, right, bottom as x, y, width, height
    QTest::addColumn<QStringList>("expected");
    // Right and bottom are exclusive: 4 to 6 covers columns and rows 4 and 5. A box this small is
    // all outline, which lets the test demand the pen colour of each expected pixel.
    QTest::newRow("2x2 box") << QRect(4, 4, 6, 6) << QStringList{"4,4", "5,4", "4,5", "5,5"};
    QTest::newRow("clipped at left and top") << QRect(-1, -1, 1, 1) << QStringList{"0,0"};
    QTest::newRow("clipped at right and bottom") << QRect(9, 9, 11, 11) << QStringList{"9,9"};
    QTest::newRow("wholly outside right") << QRect(10, 3, 12, 5) << QStringList{};
    QTest::newRow("wholly outside left") << QRect(-3, 3, -1, 5) << QStringList{};
    QTest::newRow("wholly outside above") << QRect(3, -3, 5, -1) << QStringList{};
    QTest::newRow("corners given backwards")
        << QRect(6, 6, 4, 4) << QStringList{"4,4", "5,4", "4,5", "5,5"};
  }
  void rectangleLeavesOutRightAndBottom() {
    QFETCH(QRect, corners);
    QFETCH(QStringList, expected);
    Raster raster(10, 10);
    raster.SetPenColor(kPen);
    raster.Rectangle(corners.x(), corners.y(), corners.width(), corners.height());
    QCOMPARE(LitPixels(raster), expected);
    for (const QString& pixel : expected) {
      const auto xy = pixel.split(',');
      QCOMPARE(raster.ColorAt(xy[0].toInt(), xy[1].toInt()), kPen);
    }
  }

  void largeRectangleHasPenOutlineAndBrushInside() {
    Raster raster(10, 10);
    raster.SetPenColor(kPen);
    // The box covers 1 to 4, so (4,4) is its last outline corner and (5,5) stays black. The inside
    // is white without a brush having been set.
    raster.Rectangle(1, 1, 5, 5);
    QCOMPARE(raster.ColorAt(1, 1), kPen);
    QCOMPARE(raster.ColorAt(4, 4), kPen);
    QCOMPARE(raster.ColorAt(2, 2), clWhite);
    QCOMPARE(raster.ColorAt(5, 5), clBlack);
  }

  void lineLeavesOutItsEndPoint_data() {
    QTest::addColumn<QLine>("line");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("horizontal") << QLine(1, 2, 4, 2) << QStringList{"1,2", "2,2", "3,2"};
    // Drawn upwards from y = 4, the line leaves out (3,1); the list still runs from the top row
    // down.
    QTest::newRow("vertical up") << QLine(3, 4, 3, 1) << QStringList{"3,2", "3,3", "3,4"};
    QTest::newRow("diagonal") << QLine(0, 0, 3, 3) << QStringList{"0,0", "1,1", "2,2"};
    QTest::newRow("off the edge") << QLine(8, 5, 12, 5) << QStringList{"8,5", "9,5"};
    QTest::newRow("zero length") << QLine(5, 5, 5, 5) << QStringList{};
  }
  void lineLeavesOutItsEndPoint() {
    QFETCH(QLine, line);
    QFETCH(QStringList, expected);
    Raster raster(10, 10);
    raster.SetPenColor(kPen);
    raster.MoveTo(line.x1(), line.y1());
    raster.LineTo(line.x2(), line.y2());
    QCOMPARE(LitPixels(raster), expected);
  }

  void linesContinueFromTheLastEndPoint() {
    Raster raster(10, 10);
    raster.SetPenColor(kPen);
    raster.MoveTo(0, 0);
    raster.LineTo(2, 0);
    // The first line leaves out (2,0), and this one lights it as its own start, so joined lines
    // have no gap at the corner.
    raster.LineTo(2, 2);
    QCOMPARE(LitPixels(raster), (QStringList{"0,0", "1,0", "2,0", "2,1"}));
  }

  void pixelsOutsideAreIgnored() {
    Raster raster(10, 10);
    // -1 and 10 are the first positions beyond either edge of 0 to 9. The other coordinate stays
    // valid, so each axis is tested by itself.
    for (int offset : {-18, -1, 10, 18}) {
      raster.SetPixel(offset, 5, clWhite);
      raster.SetPixel(5, offset, clWhite);
    }
    QVERIFY(LitPixels(raster).isEmpty());
  }

  void drawCopiesAndClips() {
    Raster source(4, 4);
    source.SetPixel(0, 0, clWhite);
    source.SetPixel(3, 3, 0x0000FF);
    Raster target(6, 6);
    // Source pixel (0,0) lands on (3,3), while (3,3) would land on (6,6), just outside the 6 by 6
    // target.
    target.Draw(3, 3, source);
    QCOMPARE(LitPixels(target), QStringList{"3,3"});
    // Now the source's last pixel, 3 - 3 = 0, is the one that lands inside.
    target.Draw(-3, -3, source);
    QCOMPARE(target.ColorAt(0, 0), TColor{0x0000FF});
  }

  void coloursAreShownAsRgb() {
    // $00BBGGRR: 0x0000FF is pure red, shown as 0xFFFF0000 by a 32-bit RGB image.
    QCOMPARE(PixelFromColor(0x0000FF), Pixel{0xFFFF0000});
    QCOMPARE(PixelFromColor(0xFF0000), Pixel{0xFF0000FF});
    // Three different bytes make any mix-up of channels show in the round trip.
    QCOMPARE(ColorFromPixel(PixelFromColor(0x8C7B6A)), TColor{0x8C7B6A});
  }

  // Every way of drawing gives the picture a new stamp; reading does not.
  void drawingRenamesThePicture_data() {
    QTest::addColumn<int>("operation");
    QTest::newRow("Fill") << 0;
    QTest::newRow("SetPixel") << 1;
    QTest::newRow("Rectangle") << 2;
    QTest::newRow("LineTo") << 3;
    QTest::newRow("Draw") << 4;
    QTest::newRow("writing access to the bits") << 5;
  }
  void drawingRenamesThePicture() {
    QFETCH(int, operation);
    Raster raster(10, 10);
    const Raster other(10, 10);
    const std::uint64_t before = raster.ContentStamp();
    // The const overload is needed: Bits() on a non-const raster counts as writing and would renew
    // the stamp.
    QCOMPARE(std::as_const(raster).Bits()[0], PixelFromColor(clBlack));
    QCOMPARE(raster.ColorAt(3, 3), clBlack);
    QCOMPARE(raster.ContentStamp(), before);
    switch (operation) {
      case 0:
        // Black on black changes no pixel, yet the stamp must change: it follows the drawing call,
        // not a comparison of contents.
        raster.Fill(clBlack);
        break;
      case 1:
        raster.SetPixel(3, 3, clWhite);
        break;
      case 2:
        raster.Rectangle(1, 1, 3, 3);
        break;
      case 3:
        raster.LineTo(5, 5);
        break;
      case 4:
        raster.Draw(0, 0, other);
        break;
      default:
        raster.Bits()[0] = PixelFromColor(clWhite);
        break;
    }
    QVERIFY(raster.ContentStamp() != before);
    // Drawing from another raster must not take over its stamp either.
    QVERIFY(raster.ContentStamp() != other.ContentStamp());
  }

  void swapTradesPixelsAndStampsButKeepsThePen() {
    Raster a(10, 10);
    Raster b(10, 10);
    a.SetPenColor(kPen);
    a.SetPixel(1, 1, clWhite);
    b.SetPixel(2, 2, clSilver);
    const Raster copyOfA = a;
    QCOMPARE(copyOfA.ContentStamp(), a.ContentStamp());
    const std::uint64_t stampA = a.ContentStamp();
    const std::uint64_t stampB = b.ContentStamp();
    // Kept to show that the swap exchanges the buffers themselves instead of copying pixels; read
    // through const so that stampA stays valid.
    const Pixel* bitsA = std::as_const(a).Bits();
    a.SwapPixels(b);
    QCOMPARE(std::as_const(b).Bits(), bitsA);
    QCOMPARE(b.ContentStamp(), stampA);
    QCOMPARE(a.ContentStamp(), stampB);
    QCOMPARE(LitPixels(b), QStringList{"1,1"});
    QCOMPARE(LitPixels(a), QStringList{"2,2"});
    QCOMPARE(a.PenColor(), kPen);
    QCOMPARE(b.PenColor(), clBlack);
  }
};

QTEST_APPLESS_MAIN(TestRaster)
#include "tst_raster.moc"
