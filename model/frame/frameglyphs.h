#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/base/fourlanes.h"
#include "model/base/raster.h"
#include "model/base/screenpoint.h"
#include "model/base/tcolor.h"
#include "model/galaxy/startable.h"

namespace sternwirbel {

// Rows top..bottom-1 of a picture; none when bottom <= top.
struct PictureRows {
  int top = 0;
  int bottom = 0;
};

// The glyphs of one composed frame, in plotting order. They are recorded first (four at a time
// where the processor allows) and then drawn in one pass, giving the pixels of PlotStar for
// each glyph in order; and they are kept afterwards: they are where the frame lit pixels, so
// the picture can be made all black again by blackening those places, fetched ahead, instead
// of copying a black background over it. Allocates nothing.
class FrameGlyphs {
 public:
  // One glyph per star of the table fits; more are drawn at once as they come, and the list
  // then no longer describes the picture.
  static constexpr int kCapacity = StarTable::kLastIndex;

  // Starts the list of a new frame in picture, which is all black now but for the rows left by
  // Blacken: the list lays its band over them when it draws, or blackens them first when its
  // band lies elsewhere or it has none. REQUIRES: picture outlives the list's use until Draw,
  // and width x height < 2^29.
  void Begin(Raster& picture, TColor starColor, PictureRows leftover = {});
  // A glyph at `at`: for kind 0 a box in the picture's pen colour, otherwise a pixel in the
  // star colour (see PlotStar).
  void Add(ScreenPoint at, std::int32_t kind) {
    if (count_ == kCapacity) [[unlikely]]
      DrawAndForget();
    const std::int32_t cellX = std::clamp(at.px, 1, width_ - 1);
    const std::int32_t cellY = std::clamp(at.py, 1, height_ - 1);
    const bool inside = cellX == at.px && cellY == at.py;
    entries_[static_cast<std::size_t>(count_++)] =
        ((cellY * width_ + cellX) << kFlagBits) | (kind == 0 ? kBox : 0) | (inside ? 0 : kClipped);
    if (!inside) [[unlikely]]
      clippedPoints_[static_cast<std::size_t>(clippedCount_++)] = at;
  }
#if STERNWIRBEL_HAS_FOUR_LANES
  // The picture's bounds as vectors, taken once before a loop of AddFour or AddFourAt, so that
  // they stay in registers: the loop's stores into the list could otherwise be this list's
  // width and height, as far as the compiler can tell.
  struct FourBounds {
    lanes::FourInts one;
    lanes::FourInts lastX;
    lanes::FourInts lastY;
    lanes::FourInts width;
  };
  STERNWIRBEL_FOUR_LANES FourBounds BoundsForFour() const {
    return {lanes::Splat(1), lanes::Splat(width_ - 1), lanes::Splat(height_ - 1),
            lanes::Splat(width_)};
  }
  // Four glyphs, as Add(at (px[i], py[i]), kind[i]) for i = 0..3 in order. For code built for
  // the vector unit (see fourlanes.h); bounds are this list's BoundsForFour() since Begin.
  STERNWIRBEL_FOUR_LANES void AddFour(const FourBounds& bounds, lanes::FourInts px,
                                      lanes::FourInts py, const std::int32_t* kind);
  // Four glyphs at MapToScreen(1, yFactor, x, y), the same products and a conversion that
  // rounds as Round does (halves to even). False, with none added, when one lies so far out
  // that Round or the screen point's arithmetic would have to check it: the caller then takes
  // the scalar way, which raises what it must.
  STERNWIRBEL_FOUR_LANES bool AddFourAt(const FourBounds& bounds, lanes::FourDoubles x,
                                        lanes::FourDoubles y, lanes::FourDoubles yFactor,
                                        const std::int32_t* kind);
#endif
  // A glyph of the kind's shape (see PlotStar) in its own colour, drawn after every star glyph
  // and over it, in the order added, and blackened with them. Beyond kMarkCapacity per frame
  // further ones are dropped. The teaching aids' marked stars and trails, and the resonances.
  static constexpr int kMarkCapacity = 1024;
  void AddMark(ScreenPoint at, std::int32_t kind, TColor color) {
    if (markCount_ == kMarkCapacity) return;
    marks_[static_cast<std::size_t>(markCount_++)] = {at, kind == 0, PixelFromColor(color)};
  }
  // A box glyph at `at` inside a ring of kRingMarkSide pixels, both in color, one pixel apart:
  // a mark that a class sees from the back of the room. Drawn, blackened and capped as AddMark's.
  static constexpr int kRingMarkSide = 6;
  void AddRingMark(ScreenPoint at, TColor color) {
    if (markCount_ == kMarkCapacity) return;
    marks_[static_cast<std::size_t>(markCount_++)] = {at, true, PixelFromColor(color), true};
  }

  // Draws glyph k (0-based, in the order added) in palette[entries[k]], a box as well as a
  // pixel, instead of the star and pen colours: the teaching aids' Doppler colours. Only the
  // colours change. REQUIRES: entries holds a palette entry for every glyph added, and both stay
  // until Draw. Has no effect when more glyphs came than fit.
  void ColourGlyphs(const std::uint8_t* entries, const Pixel* palette) {
    glyphEntries_ = entries;
    glyphPalette_ = palette;
  }
  // Whether ColourGlyphs was called since Begin.
  bool Coloured() const { return glyphEntries_ != nullptr; }
  // Fills rows top..bottom-1 (clipped to the picture) with color beneath the glyphs, and
  // blackens them with the glyphs: the teaching aids' slit.
  void LayBand(int top, int bottom, TColor color) {
    bandTop_ = std::max(top, 0);
    bandBottom_ = std::min(bottom, height_);
    bandPixel_ = PixelFromColor(color);
  }

  // Draws the glyphs added since Begin into the picture. The list then describes it.
  void Draw();

  // Names the frame the list holds: another at every Begin, and 0 once more glyphs came than
  // fit. A note of the frame can tell by it whether the list still holds every glyph of that
  // frame.
  std::uint64_t Frame() const { return lost_ ? 0 : frame_; }
  // Whether ForGlyphsInRows can tell rows top..bottom-1: the list holds its frame, and the rows
  // lie within rows 1..height - 2, where a glyph's cell row is its own row.
  bool TellsRows(int top, int bottom) const {
    return Frame() != 0 && top >= 1 && bottom <= height_ - 1;
  }
  // Calls visit(k) for every glyph k of first..end-1 (0-based, in the order added) whose place
  // lies in rows top..bottom-1, in order: the glyphs a horizontal band holds, read from the
  // list instead of placed again. REQUIRES: TellsRows(top, bottom), and 0 <= first <= end <=
  // the glyphs added.
  template <class Visit>
  void ForGlyphsInRows(int first, int end, int top, int bottom, Visit&& visit) const {
    // A cell's offset times four lies in the rows' range exactly when its row does: the column
    // is below the width and the flags below four.
    const std::uint32_t lowest = static_cast<std::uint32_t>(top * width_) << kFlagBits;
    const std::uint32_t span = static_cast<std::uint32_t>((bottom - top) * width_) << kFlagBits;
    // Whether a glyph lies in the rows is random: as a branch it was mispredicted for about
    // every glyph in them, which cost more than all the rest. So every glyph's number is
    // written at the next free place of a chunk and only those in the rows are counted, then
    // the chunk's are visited.
    constexpr int kChunk = 256;
    std::int32_t inRows[kChunk];
    for (int from = first; from < end; from += kChunk) {
      const int to = std::min(end, from + kChunk);
      int count = 0;
      for (int k = from; k < to; ++k) {
        inRows[count] = k;
        count += static_cast<std::uint32_t>(entries_[static_cast<std::size_t>(k)]) - lowest < span;
      }
      for (int n = 0; n < count; ++n) visit(inRows[n]);
    }
  }

  // Whether every lit pixel of picture lies in a glyph of this list: picture holds what Draw
  // left there.
  bool Describes(const Raster& picture) const {
    return picture_ != kNoPicture && picture_ == picture.ContentStamp();
  }
  // Blackens the places of the glyphs in picture, which is then all black but for the rows it
  // returns, those of the band: for the next list of the picture (Begin), which mostly lays the
  // same band over them. REQUIRES: Describes(picture).
  PictureRows Blacken(Raster& picture) const;

 private:
  // An entry is the pixel offset of the bottom-right corner of the glyph's 2 x 2 cell, moved
  // inside the picture (so the cell covers whatever of the glyph lies inside), times four,
  // plus the flags below. A clipped glyph's place is kept among clippedPoints_, in order.
  static constexpr std::int32_t kBox = 1;
  static constexpr std::int32_t kClipped = 2;
  static constexpr int kFlagBits = 2;
  static constexpr std::uint64_t kNoPicture = 0;  // no raster has stamp 0

  struct Mark {
    ScreenPoint at;
    bool box;
    Pixel pixel;
    bool ring = false;  // with a ring around the box (AddRingMark)
  };

  // Draws the entries, keeping them.
  void DrawEntries();
  // Draws the entries in the colours of ColourGlyphs, keeping them.
  void DrawEntriesColoured();
  // Draws the marks over them, keeping them.
  void DrawMarks();
  // Rows top..bottom-1 of picture in pixel. REQUIRES: rows within the picture, top < bottom.
  static void FillRows(Raster& picture, int top, int bottom, Pixel pixel);
  // Blackens the rows left by the picture's frame before unless the band covers them.
  void BlackenLeftover();
  // The pixels a mark covers that lie in the picture, as (x, y) pairs to visit.
  template <class Visit>
  static void ForMarkPixels(const Mark& mark, int width, int height, Visit&& visit);
  // Draws the entries and starts the list anew, which then no longer describes the picture.
  void DrawAndForget();

  Raster* target_ = nullptr;
  TColor starColor_ = 0;
  int width_ = 0;
  int height_ = 0;
  int count_ = 0;
  int clippedCount_ = 0;
  int markCount_ = 0;
  bool lost_ = false;  // more glyphs than fit: some were drawn and forgotten
  std::uint64_t picture_ = kNoPicture;
  std::uint64_t frame_ = 0;
  static inline std::uint64_t lastFrame_ = 0;
  const std::uint8_t* glyphEntries_ = nullptr;
  const Pixel* glyphPalette_ = nullptr;
  int bandTop_ = 0;
  int bandBottom_ = 0;
  PictureRows leftover_;
  Pixel bandPixel_ = 0;
  std::array<std::int32_t, kCapacity> entries_;
  std::array<ScreenPoint, kCapacity> clippedPoints_;
  std::array<Mark, kMarkCapacity> marks_;
};

#if STERNWIRBEL_HAS_FOUR_LANES
[[gnu::always_inline]] STERNWIRBEL_FOUR_LANES inline void FrameGlyphs::AddFour(
    const FourBounds& bounds, lanes::FourInts px, lanes::FourInts py, const std::int32_t* kind) {
  using namespace lanes;
  std::int32_t x[4];
  std::int32_t y[4];
  if (count_ > kCapacity - 4) [[unlikely]] {
    Store(x, px);
    Store(y, py);
    for (int i = 0; i < 4; ++i) Add({x[i], y[i]}, kind[i]);
    return;
  }
  const FourInts cellX = Min(Max(px, bounds.one), bounds.lastX);
  const FourInts cellY = Min(Max(py, bounds.one), bounds.lastY);
  const FourInts cell = lanes::Add(Mul(cellY, bounds.width), cellX);
  const FourInts inside = And(Equal(cellX, px), Equal(cellY, py));
  const FourInts box = And(Equal(Load(kind), Splat(0)), Splat(kBox));
  const FourInts clipped = Unmasked(inside, Splat(kClipped));
  const FourInts entry = Or(ShiftLeft<kFlagBits>(cell), Or(box, clipped));
  Store(entries_.data() + count_, entry);
  count_ += 4;
  const int insideLanes = SignBits(inside);
  if (insideLanes != 0xF) [[unlikely]] {
    Store(x, px);
    Store(y, py);
    for (int i = 0; i < 4; ++i) {
      if ((insideLanes & (1 << i)) == 0)
        clippedPoints_[static_cast<std::size_t>(clippedCount_++)] = {x[i], y[i]};
    }
  }
}

[[gnu::always_inline]] STERNWIRBEL_FOUR_LANES inline bool FrameGlyphs::AddFourAt(
    const FourBounds& bounds, lanes::FourDoubles x, lanes::FourDoubles y,
    lanes::FourDoubles yFactor, const std::int32_t* kind) {
  using namespace lanes;
  // Below 2^30 pixels from the centre a value rounds into 32 bits, and 300 plus or minus it
  // cannot overflow; not a number fails the comparison too.
  constexpr double kSafeOffset = 1 << 30;
  const FourDoubles down = Mul(yFactor, y);
  if (!AllWithin(x, down, kSafeOffset)) [[unlikely]]
    return false;
  const FourInts centre = Splat(ScreenCentre);
  AddFour(bounds, lanes::Add(centre, RoundToInts(x)), Sub(centre, RoundToInts(down)), kind);
  return true;
}
#endif

}  // namespace sternwirbel
