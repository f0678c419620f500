/*
 * Lays out a diagram's plot area between two axes and draws its frame, ticks, labels and units
 * with a bitmap font compiled into the program. The constructor measures the labels first, derives
 * the plot's borders from their widths, and only then chooses how many ticks go from one label to
 * the next, since that depends on the space left. Draw and the conversions between values and
 * pixels read this layout and never change it, so a caller can plot its data with PixelX and
 * PixelY once Draw has painted the ground. Ticks are computed afresh from the axis at each use, so
 * measuring and drawing work from the same list.
 */
#include "model/diagrams/diagramaxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace sternwirbel {

namespace {

constexpr int kGlyphRows = font::kCellsHigh + font::kDescenderCells;

// Input to Packed alone. A missing row or one cut well short of kCellsWide fails to compile,
// because Packed reads the strings in a constant expression.
struct GlyphShape {
  char32_t c;
  std::array<const char*, kGlyphRows> rows;  // '#' inked, '.' blank, kCellsWide each
};

// Shapes after the 5 x 7 dot-matrix characters of LCD modules, which stay legible at one pixel
// a dot; lowercase letters stand on rows 2..6 with g, j, p, q, y and µ reaching into the
// descender row. First what the axes need, then the letters and marks of the diagrams' words in
// German and English (the keys, the Doppler legend); no Q, which none of them uses.
constexpr std::array kGlyphShapes = {
    GlyphShape{' ', {".....", ".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    GlyphShape{'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###.", "....."}},
    GlyphShape{'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####", "....."}},
    GlyphShape{'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###.", "....."}},
    GlyphShape{'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "....."}},
    GlyphShape{'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###.", "....."}},
    GlyphShape{'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#...", "....."}},
    GlyphShape{'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##..", "....."}},
    GlyphShape{'-', {".....", ".....", ".....", "#####", ".....", ".....", ".....", "....."}},
    GlyphShape{'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", ".....", "....."}},
    GlyphShape{'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##..", "....."}},
    GlyphShape{',', {".....", ".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    GlyphShape{'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", ".....", "....."}},
    GlyphShape{'k', {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "....."}},
    GlyphShape{'p', {".....", ".....", "####.", "#...#", "#...#", "####.", "#....", "#...."}},
    GlyphShape{'c', {".....", ".....", ".###.", "#....", "#....", "#...#", ".###.", "....."}},
    GlyphShape{'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#", "....."}},
    GlyphShape{'s', {".....", ".....", ".###.", "#....", ".###.", "....#", "####.", "....."}},
    GlyphShape{'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#", "....."}},
    GlyphShape{'y', {".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    GlyphShape{'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#....", "....."}},
    GlyphShape{'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#..", "....."}},
    GlyphShape{U'A', {".###.", "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "....."}},
    GlyphShape{U'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####.", "....."}},
    GlyphShape{U'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###.", "....."}},
    GlyphShape{U'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###..", "....."}},
    GlyphShape{U'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####", "....."}},
    GlyphShape{U'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#....", "....."}},
    GlyphShape{U'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####", "....."}},
    GlyphShape{U'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "....."}},
    GlyphShape{U'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###.", "....."}},
    GlyphShape{U'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##..", "....."}},
    GlyphShape{U'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#", "....."}},
    GlyphShape{U'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####", "....."}},
    GlyphShape{U'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "....."}},
    GlyphShape{U'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{U'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#....", "....."}},
    GlyphShape{U'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#", "....."}},
    GlyphShape{U'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####.", "....."}},
    GlyphShape{U'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "....."}},
    GlyphShape{U'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{U'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#..", "....."}},
    GlyphShape{U'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#.", "....."}},
    GlyphShape{U'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#", "....."}},
    GlyphShape{U'Y', {"#...#", "#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "....."}},
    GlyphShape{U'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####", "....."}},
    GlyphShape{U'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####", "....."}},
    GlyphShape{U'b', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####.", "....."}},
    GlyphShape{U'd', {"....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####", "....."}},
    GlyphShape{U'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###.", "....."}},
    GlyphShape{U'f', {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#...", "....."}},
    GlyphShape{U'g', {".....", ".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    GlyphShape{U'h', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#", "....."}},
    GlyphShape{U'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###.", "....."}},
    GlyphShape{U'j', {"...#.", ".....", "..##.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    GlyphShape{U'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###.", "....."}},
    GlyphShape{U'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#", "....."}},
    GlyphShape{U'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{U'q', {".....", ".....", ".####", "#...#", "#...#", ".####", "....#", "....#"}},
    GlyphShape{U't', {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##.", "....."}},
    GlyphShape{U'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#", "....."}},
    GlyphShape{U'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#.", "....."}},
    GlyphShape{U'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    GlyphShape{U'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####", "....."}},
    GlyphShape{U'ä', {".#.#.", ".....", ".###.", "....#", ".####", "#...#", ".####", "....."}},
    GlyphShape{U'ö', {".#.#.", ".....", ".###.", "#...#", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{U'ü', {".#.#.", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#", "....."}},
    GlyphShape{U'Ä', {".#.#.", ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "....."}},
    GlyphShape{U'Ö', {".#.#.", ".###.", "#...#", "#...#", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{U'Ü', {".#.#.", ".....", "#...#", "#...#", "#...#", "#...#", ".###.", "....."}},
    GlyphShape{U'ß', {".##..", "#..#.", "#..#.", "#.#..", "#..#.", "#...#", "#.##.", "....."}},
    GlyphShape{U'µ', {".....", ".....", "#...#", "#...#", "#...#", "##.##", "#.#.#", "#...."}},
    GlyphShape{U'Ω', {".###.", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "##.##", "....."}},
    GlyphShape{U'κ', {".....", ".....", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "....."}},
    GlyphShape{U'−', {".....", ".....", ".....", "#####", ".....", ".....", ".....", "....."}},
    GlyphShape{U'←', {".....", "..#..", ".##..", "#####", ".##..", "..#..", ".....", "....."}},
    GlyphShape{U'→', {".....", "..#..", "..##.", "#####", "..##.", "..#..", ".....", "....."}},
    GlyphShape{U'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#.", "....."}},
    GlyphShape{U')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#...", "....."}},
    GlyphShape{U':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", ".....", "....."}},
    GlyphShape{U';', {".....", ".##..", ".##..", ".....", ".##..", "..#..", ".#...", "....."}},
    GlyphShape{U'=', {".....", ".....", "#####", ".....", "#####", ".....", ".....", "....."}},
    GlyphShape{U'%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##", "....."}},
    GlyphShape{U'\'', {".##..", "..#..", ".#...", ".....", ".....", ".....", ".....", "....."}},
    GlyphShape{U'’', {".##..", "..#..", ".#...", ".....", ".....", ".....", ".....", "....."}},
    GlyphShape{U'~', {".....", ".....", ".#...", "#.#.#", "...#.", ".....", ".....", "....."}},
    GlyphShape{U'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#..", "....."}},
    GlyphShape{U'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#..", "....."}},
    GlyphShape{U'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#", "....."}},
    GlyphShape{U'„', {".....", ".....", ".....", ".....", ".....", "##.##", ".#..#", "#..#."}},
    GlyphShape{U'“', {".#..#", "#..#.", "##.##", ".....", ".....", ".....", ".....", "....."}},
    GlyphShape{U'–', {".....", ".....", ".....", "#####", ".....", ".....", ".....", "....."}},
};

// The shapes packed at compile time, a row's cells as the bits of a byte (cell 0 the lowest), so
// that the program carries eight bytes a glyph and none of the pictures' strings.
struct Glyph {
  char32_t c;
  // The row ".##.." inks cells 1 and 2 and so packs to 2 + 4 = 6.
  std::array<std::uint8_t, kGlyphRows> rows;
  // Neither index is checked: row must lie in 0..kGlyphRows - 1 and cell in 0..kCellsWide - 1, as
  // the loops of DrawText ensure.
  bool Inked(int row, int cell) const {
    return ((rows[static_cast<std::size_t>(row)] >> cell) & 1u) != 0;
  }
};

// The glyphs start zeroed because the loop only ever sets bits, one for each '#'.
constexpr std::array<Glyph, kGlyphShapes.size()> Packed() {
  std::array<Glyph, kGlyphShapes.size()> glyphs{};
  for (std::size_t g = 0; g < kGlyphShapes.size(); ++g) {
    glyphs[g].c = kGlyphShapes[g].c;
    for (std::size_t row = 0; row < kGlyphRows; ++row)
      for (int cell = 0; cell < font::kCellsWide; ++cell)
        if (kGlyphShapes[g].rows[row][cell] == '#')
          glyphs[g].rows[row] = static_cast<std::uint8_t>(glyphs[g].rows[row] | (1u << cell));
  }
  return glyphs;
}
constexpr std::array kGlyphs = Packed();

// Searches from the front, so the digits, which come early in the table, are found after a few
// comparisons. The pointer refers to the constant table and stays valid; null means that the font
// has no such character.
const Glyph* GlyphOf(char32_t c) {
  for (const Glyph& glyph : kGlyphs)
    if (glyph.c == c) return &glyph;
  return nullptr;
}

// Five cells of glyph and one blank: 6 cells from one character to the next.
constexpr int kAdvanceCells = font::kCellsWide + 1;
// Tolerance for values that should be whole multiples of a step but carry rounding.
constexpr double kStepSlack = 1e-9;

// Outer margin, gaps between parts, and the outward length of a tick, in glyph cells.
constexpr int kMarginCells = 2;
constexpr int kGapCells = 2;
constexpr int kTickCells = 3;

// Counts whole multiples k and multiplies, instead of adding step again and again, so rounding
// errors do not pile up and the tick at zero is exactly 0. For -300..300 with step 50, k runs from
// -6 to 6 and gives 13 ticks. A hidden axis gives none, which also makes its label width 0.
std::vector<double> TicksOf(const Axis& axis) {
  if (!axis.shown) return {};
  const auto first = static_cast<long long>(std::ceil(axis.min / axis.step - kStepSlack));
  // Without the slack a tick on the end of the axis could be lost: 0.3 / 0.1 comes out just below
  // 3 in floating point, and floor would give 2.
  const auto last = static_cast<long long>(std::floor(axis.max / axis.step + kStepSlack));
  std::vector<double> ticks;
  for (long long k = first; k <= last; ++k) ticks.push_back(static_cast<double>(k) * axis.step);
  return ticks;
}

// Measures the labels of all ticks, including those that later go unlabelled, because the stride
// is not known until the plot area is, and that depends on this width.
int WidestLabel(const Axis& axis, int scale) {
  int widest = 0;
  for (const double tick : TicksOf(axis))
    widest = std::max(widest, TextWidth(TickLabel(tick, axis), scale));
  return widest;
}

// Recovers the multiple k behind a tick; rounding is needed because the quotient may fall just
// short of a whole number. With step 50 and stride 2, the ticks -100, 0 and 100 are labelled and
// 50 is not. Zero passes for any stride.
bool Labelled(double tick, const Axis& axis, int stride) {
  const auto k = std::llround(tick / axis.step);
  return k % stride == 0;
}

}  // namespace

// Takes the exact step that would give maxTicks intervals and rounds it up to a nice number. A
// span of 30 with 6 intervals gives raw = 5 and power = 1, so the step is 5.
double NiceTickStep(double span, int maxTicks) {
  const double raw = span / maxTicks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double mantissa : {1.0, 2.0, 5.0}) {
    // The slack lets a raw step that rounding has pushed slightly above a candidate still take
    // that candidate and not the next larger one.
    if (mantissa * power >= raw * (1 - kStepSlack)) return mantissa * power;
  }
  // Reached when raw is more than 5 times power: a span of 600 with 7 intervals gives about 85.7,
  // more than 50, so the step is 100.
  return 10 * power;
}

bool HasGlyph(char32_t c) { return GlyphOf(c) != nullptr; }

// Always consumes at least one byte, so a loop that calls it until the end of the text terminates.
// For ß, the bytes C3 9F, the lead contributes 3 and the trail byte 1F, which makes 3 * 64 + 31 =
// 223, or U+00DF.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  // The cast matters where char is signed: a byte from 0x80 up would otherwise be negative and
  // pass for ASCII.
  const auto lead = static_cast<unsigned char>(text[at++]);
  const int trail = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask strips the length bits from the lead byte, leaving 5, 4 or 3 payload bits for 1, 2 or
  // 3 trail bytes.
  char32_t point = trail == 0 ? lead : lead & (0x3Fu >> trail);
  // The size test keeps a character cut off at the end of the text from being read beyond it.
  for (int k = 0; k < trail && at < text.size(); ++k)
    point = (point << 6) | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
  return point;
}

// Characters without a glyph count too, to agree with the advance in DrawText. "km/s" at scale 2
// is (4 * 6 - 1) * 2 = 46 pixels wide.
int TextWidth(std::string_view text, int scale) {
  // A character per byte that does not continue one (10xxxxxx in UTF-8).
  constexpr unsigned kContinuationMask = 0xC0;
  constexpr unsigned kContinuation = 0x80;
  const auto length = static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & kContinuationMask) != kContinuation;
  }));
  // The formula below would give a negative width for no characters.
  if (length == 0) return 0;
  return (length * kAdvanceCells - 1) * scale;
}

int TextHeight(int scale) { return kGlyphRows * scale; }

// Paints each inked cell as a square of scale x scale pixels. Brush and pen are set to the text's
// colour and not restored, so a caller that draws lines afterwards has to set its pen again.
void DrawText(Raster& raster, int left, int top, std::string_view text, TColor color, int scale) {
  raster.SetBrushColor(color);
  raster.SetPenColor(color);
  // The loop has no increment of its own: NextCodePoint moves at forward, whether or not a glyph
  // is found.
  for (std::size_t at = 0; at < text.size();) {
    if (const Glyph* glyph = GlyphOf(NextCodePoint(text, at))) {
      for (int row = 0; row < kGlyphRows; ++row) {
        for (int cell = 0; cell < font::kCellsWide; ++cell) {
          if (!glyph->Inked(row, cell)) continue;
          const int x = left + cell * scale;
          const int y = top + row * scale;
          raster.Rectangle(x, y, x + scale, y + scale);
        }
      }
    }
    // Stands outside the glyph test so that an unknown character leaves a blank of normal width.
    left += kAdvanceCells * scale;
  }
}

// Finds the fewest decimals, at most 6, that make the step a whole number. A step of 0.25 becomes
// 2.5 and then 25, so labels get two decimals and 0.5 reads "0.50"; a step of 50 needs none.
std::string TickLabel(double value, const Axis& axis) {
  int decimals = 0;
  while (decimals < 6) {
    const double scaled = axis.step * std::pow(10.0, decimals);
    // The tolerance grows with the scaled step, as its rounding error does, but never drops below
    // kStepSlack.
    if (std::fabs(scaled - std::round(scaled)) <= kStepSlack * std::max(1.0, scaled)) break;
    ++decimals;
  }
  // A tiny negative remainder, or a negative zero, would otherwise be printed with a minus sign.
  if (std::fabs(value) < axis.step * kStepSlack) value = 0;
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
  std::string label(buffer.data());
  // Relies on printf writing '.', as it does in the "C" locale in which a program starts.
  std::replace(label.begin(), label.end(), '.', axis.decimalMark);
  return label;
}

// Both dimensions must reach their limits for the larger glyphs: 480 x 200 still gets scale 1. The
// numbers below follow one example: 200 x 100 pixels, x from 0 to 10 by 5 in "kpc", y from 0 to
// 100 by 50 in "km/s". There the margin and gap are 2, a tick is 3, and the widest labels are 11
// ("10") and 17 ("100") pixels.
DiagramAxes::DiagramAxes(int width, int height, Axis x, Axis y)
    : width_(width),
      height_(height),
      x_(std::move(x)),
      y_(std::move(y)),
      scale_(width >= kLargeTextWidth && height >= kLargeTextHeight ? 2 : 1) {
  const int margin = kMarginCells * scale_;
  const int gap = kGapCells * scale_;
  const int tick = kTickCells * scale_;
  const int line = TextHeight(scale_);
  const int xLabel = WidestLabel(x_, scale_);
  const int yLabel = WidestLabel(y_, scale_);
  const int yRoom = y_.shown ? yLabel + gap + tick : 0;
  const int xUnitRoom = x_.shown ? TextWidth(x_.unit, scale_) + 2 * gap : 0;
  // The first x label is centred on the left border, so half of it may need more room than the y
  // labels do. In the example y needs 2 + 17 + 2 + 3 = 24 and x only 2 + 5, so left_ is 24.
  left_ = std::max(margin + yRoom, margin + xLabel / 2);
  // Keeps room for the half of the last x label that reaches past the plot, rounded up, and for
  // the unit beside it: 200 - 1 - 2 - 21 - 6 = 170.
  right_ = width_ - 1 - margin - xUnitRoom - (xLabel + 1) / 2;
  // The top tick's label reaches half a digit above the plot; the unit stands above that.
  top_ = margin + (y_.shown ? line + gap + font::kCellsHigh * scale_ / 2 : 0);
  // Below the plot come the tick, a gap and a line of labels: 100 - 1 - 2 - 13 = 84.
  bottom_ = height_ - 1 - margin - (x_.shown ? line + gap + tick : 0);

  // Truncates, so a doubtful case gets fewer labels and not touching ones.
  const auto pixelsPerTick = [](const Axis& axis, int pixels) {
    return static_cast<int>(pixels * axis.step / (axis.max - axis.min));
  };
  // Labels of the x axis stand side by side and need their width plus a gap; those of the y axis
  // are stacked and need only the digits' height plus a gap.
  xStride_ = LabelStride(pixelsPerTick(x_, right_ - left_), xLabel + gap);
  yStride_ = LabelStride(pixelsPerTick(y_, bottom_ - top_), font::kCellsHigh * scale_ + gap);
}

// Returns the smallest such stride whose labels have labelExtent pixels each. With 8 pixels a tick
// and an extent of 25, strides 1 and 2 give 8 and 16, and 5 gives 40, so every fifth tick is
// labelled.
int DiagramAxes::LabelStride(int pixelsPerTick, int labelExtent) {
  // Every 1, 2, 5, 10, 20, ... ticks, so labelled values stay nice numbers.
  for (int power = 1;; power *= 10) {
    for (const int stride : {power, 2 * power, 5 * power}) {
      // The upper limit ends the search when ticks are less than a pixel apart and the product
      // stays 0.
      if (stride * std::max(pixelsPerTick, 0) >= labelExtent || stride > 1000000) return stride;
    }
  }
}

// Scales by right_ - left_, not by the number of columns, so that both ends of the axis land
// exactly on the borders. In the constructor's example x = 5 gives 24 + 73 = 97.
int DiagramAxes::PixelX(double x) const {
  return left_ + static_cast<int>(std::lround((x - x_.min) / (x_.max - x_.min) * (right_ - left_)));
}

// Rows count downwards while values grow upwards, hence the subtraction from bottom_. In the
// example top_ is 15, so y = 50 lies 34.5 rows up, is rounded to 35 and lands on row 49.
int DiagramAxes::PixelY(double y) const {
  return bottom_ -
         static_cast<int>(std::lround((y - y_.min) / (y_.max - y_.min) * (bottom_ - top_)));
}

// Computed in double because the axis limits are, so no fraction is lost to integer division.
// Needs right_ > left_, which the constructor's demand on the raster's size provides.
double DiagramAxes::ValueX(int px) const {
  return x_.min + (px - left_) * (x_.max - x_.min) / (right_ - left_);
}

// Returns the value at the row itself, not the one that was plotted there: row 49 of the example
// gives about 50.7, although y = 50 was mapped to it.
double DiagramAxes::ValueY(int py) const {
  return y_.min + (bottom_ - py) * (y_.max - y_.min) / (bottom_ - top_);
}

std::vector<double> DiagramAxes::XTicks() const { return TicksOf(x_); }
std::vector<double> DiagramAxes::YTicks() const { return TicksOf(y_); }
// Expects a value from XTicks; any other is treated as the nearest multiple of the step.
bool DiagramAxes::XLabelled(double tick) const { return Labelled(tick, x_, xStride_); }
bool DiagramAxes::YLabelled(double tick) const { return Labelled(tick, y_, yStride_); }

// Paints from back to front: ground, zero lines, axis lines, then ticks with their labels, and the
// units last.
void DiagramAxes::Draw(Raster& raster, const DiagramColours& colours) const {
  const int margin = kMarginCells * scale_;
  const int gap = kGapCells * scale_;
  const int tick = kTickCells * scale_;
  // Wipes the whole raster, so data has to be plotted after this call.
  raster.Fill(colours.ground);

  // Zero lines come before the axes so that the axis lines cover them where they meet. The strict
  // comparisons leave the line out when zero is at an end of the range, where it would fall on the
  // plot's border.
  raster.SetPenColor(colours.zeroLine);
  if (x_.min < 0 && x_.max > 0) {
    raster.MoveTo(PixelX(0), top_);
    // LineTo stops short of its end point, so the + 1 is what inks row bottom_ itself.
    raster.LineTo(PixelX(0), bottom_ + 1);
  }
  if (y_.min < 0 && y_.max > 0) {
    raster.MoveTo(left_, PixelY(0));
    raster.LineTo(right_ + 1, PixelY(0));
  }

  raster.SetPenColor(colours.axes);
  if (y_.shown) {
    raster.MoveTo(left_, top_);
    raster.LineTo(left_, bottom_ + 1);
  }
  if (x_.shown) {
    raster.MoveTo(left_, bottom_);
    raster.LineTo(right_ + 1, bottom_);
  }
  for (const double value : XTicks()) {
    const int px = PixelX(value);
    // Set again for each tick because DrawText has left the labels' colour in the pen.
    raster.SetPenColor(colours.axes);
    // Starts just below the axis line, so the tick shows its full length outside the plot.
    raster.MoveTo(px, bottom_ + 1);
    raster.LineTo(px, bottom_ + 1 + tick);
    if (!XLabelled(value)) continue;
    const std::string label = TickLabel(value, x_);
    // Moved left by half its width, which centres the label under its tick.
    DrawText(raster, px - TextWidth(label, scale_) / 2, bottom_ + 1 + tick + gap, label,
             colours.labels, scale_);
  }
  for (const double value : YTicks()) {
    const int py = PixelY(value);
    raster.SetPenColor(colours.axes);
    raster.MoveTo(left_ - 1, py);
    raster.LineTo(left_ - 1 - tick, py);
    if (!YLabelled(value)) continue;
    const std::string label = TickLabel(value, y_);
    // The + 1 puts the label's last column, not the one after it, a gap away from the tick. In the
    // example "100" ends at column 18 and starts at 24 - 1 - 3 - 2 - 17 + 1 = 2, exactly on the
    // margin.
    DrawText(raster, left_ - 1 - tick - gap - TextWidth(label, scale_) + 1,
             py - font::kCellsHigh * scale_ / 2, label, colours.labels, scale_);
  }
  // Right-aligned to the margin, in the same rows as the tick labels. In the example it starts at
  // column 181, clear of the "10" that ends at 175.
  if (x_.shown)
    DrawText(raster, width_ - margin - TextWidth(x_.unit, scale_), bottom_ + 1 + tick + gap,
             x_.unit, colours.labels, scale_);
  // Stands in the corner above the y labels: in the example it fills rows 2 to 9, and the top
  // label begins at row 12.
  if (y_.shown) DrawText(raster, margin, margin, y_.unit, colours.labels, scale_);
}

}  // namespace sternwirbel
