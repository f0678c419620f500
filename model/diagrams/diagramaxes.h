#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/base/raster.h"
#include "model/base/screenpoint.h"
#include "model/base/tcolor.h"

namespace sternwirbel {

// The one layout rule for the aids' diagrams (the rotation curve, the slit's position-velocity
// diagram, the legend of the Doppler colours): each is drawn once, here, into a Raster with its
// tick labels, so every front end shows the same pixels and draws no text of its own on it.

// One axis of a diagram: values min..max, a tick at every whole multiple of step between them,
// labelled in unit ("kpc", "km/s"; drawn with DiagramFont, so only its characters).
struct Axis {
  double min = 0;
  double max = 1;
  double step = 1;  // > 0; NiceTickStep chooses one
  std::string unit;
  // Decimal mark of tick labels that need one (a step below 1): the language's.
  char decimalMark = '.';
  // A hidden axis has no line, ticks, labels or unit, and no room is kept for them (a colour
  // bar's height, say, needs none).
  bool shown = true;
};

// The tick step for a span of values with at most maxTicks intervals: the smallest of 1, 2 and
// 5 times a power of ten that needs no more. REQUIRES: span > 0, maxTicks >= 1.
double NiceTickStep(double span, int maxTicks);

// A small bitmap font for tick labels, units and the diagrams' words: digits, '-', '+', '.',
// ',', '/', ' ', the letters but Q, German's umlauts and ß, µ, Ω and κ, the minus sign, arrows
// and common marks. A glyph is 5 x 7 cells with one row below for descenders, each cell
// scale x scale pixels; glyphs stand one cell apart. Text is UTF-8; characters outside the set
// advance without ink (HasGlyph tells).
namespace font {
inline constexpr int kCellsWide = 5;
inline constexpr int kCellsHigh = 7;       // digits and capitals
inline constexpr int kDescenderCells = 1;  // below the base line: p, y, ','
}  // namespace font
bool HasGlyph(char32_t c);
// The character of UTF-8 text that begins at byte `at`, which moves past it.
// REQUIRES: at < text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& at);
// Width of text in pixels: 6 scale per character, less the gap after the last.
int TextWidth(std::string_view text, int scale);
// Height of a line of text, descenders included: 8 scale.
int TextHeight(int scale);
// Draws text with its top-left corner at (left, top); only the glyphs' pixels are touched,
// clipped at the raster's edges.
void DrawText(Raster& raster, int left, int top, std::string_view text, TColor color, int scale);

// A tick label: the value with as many decimals as the step needs (none for a whole step),
// "-" before a negative value, never "-0".
std::string TickLabel(double value, const Axis& axis);

// Colours of a diagram's parts, $00BBGGRR. The defaults suit the black ground of the aids'
// diagrams; projector colours complement the whole picture when it is shown.
struct DiagramColours {
  TColor ground = clBlack;
  TColor axes = clGray;        // the frame's left and bottom lines and the ticks
  TColor labels = clSilver;    // tick labels and unit names
  TColor zeroLine = 0x404040;  // a line through the plot where an axis crosses zero
};

// A diagram laid out in a raster of width x height pixels: the plot area inside, with room on
// the left for the y axis's tick labels, above it for the y axis's unit, below it for the x
// axis's tick labels, and on the right for the x axis's unit beside the last label. The glyph
// scale is 2 where the raster is at least kLargeTextWidth x kLargeTextHeight, else 1.
class DiagramAxes {
 public:
  static constexpr int kLargeTextWidth = 480;
  static constexpr int kLargeTextHeight = 270;

  // REQUIRES: x.min < x.max, y.min < y.max, steps > 0, and a raster large enough that the plot
  // area keeps at least 16 x 16 pixels (about 120 x 80 does for short labels).
  DiagramAxes(int width, int height, Axis x, Axis y);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int GlyphScale() const { return scale_; }
  const Axis& XAxis() const { return x_; }
  const Axis& YAxis() const { return y_; }

  // The plot area, columns Left()..Right() and rows Top()..Bottom(), all inclusive: x.min maps
  // to Left(), x.max to Right(), y.max to Top(), y.min to Bottom().
  int Left() const { return left_; }
  int Right() const { return right_; }
  int Top() const { return top_; }
  int Bottom() const { return bottom_; }

  // Values to pixels, rounded to the nearest; values outside the axes map outside the plot.
  int PixelX(double x) const;
  int PixelY(double y) const;
  ScreenPoint ToPixel(double x, double y) const { return {PixelX(x), PixelY(y)}; }
  // Pixels to values, the inverse of the mapping without its rounding.
  double ValueX(int px) const;
  double ValueY(int py) const;
  bool InPlot(ScreenPoint at) const {
    return at.px >= left_ && at.px <= right_ && at.py >= top_ && at.py <= bottom_;
  }

  // The ticks' values, min to max (none on a hidden axis); which of them carry a label (every one,
  // or every second, fifth, ... where labels would touch; always the one at zero when zero is a
  // tick).
  std::vector<double> XTicks() const;
  std::vector<double> YTicks() const;
  bool XLabelled(double tick) const;
  bool YLabelled(double tick) const;

  // Ground, zero lines, the frame's left and bottom lines, ticks (outward, 3 scale pixels),
  // tick labels and unit names; of a hidden axis only its zero line. Fills the whole raster with
  // the ground and draws within its top left Width() x Height() pixels, so that a taller raster
  // keeps room below for words. REQUIRES: the raster is Width() wide and at least Height() high.
  void Draw(Raster& raster, const DiagramColours& colours = {}) const;
  // Clips a point's mark to the plot: sets the pixel only inside it.
  void PlotPixel(Raster& raster, ScreenPoint at, TColor color) const {
    if (InPlot(at)) raster.SetPixel(at.px, at.py, color);
  }

 private:
  static int LabelStride(int pixelsPerTick, int labelExtent);

  int width_;
  int height_;
  Axis x_;
  Axis y_;
  int scale_;
  int left_ = 0;
  int right_ = 0;
  int top_ = 0;
  int bottom_ = 0;
  int xStride_ = 1;
  int yStride_ = 1;
};

}  // namespace sternwirbel
