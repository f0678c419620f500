#include "model/frame/frameglyphs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "model/frame/glyphplotter.h"

namespace sternwirbel {

void FrameGlyphs::Begin(Raster& picture, TColor starColor, PictureRows leftover) {
  target_ = &picture;
  starColor_ = starColor;
  width_ = picture.Width();
  height_ = picture.Height();
  count_ = 0;
  clippedCount_ = 0;
  markCount_ = 0;
  lost_ = false;
  picture_ = kNoPicture;
  frame_ = ++lastFrame_;
  glyphEntries_ = nullptr;
  bandTop_ = 0;
  bandBottom_ = 0;
  leftover_ = leftover;
}

void FrameGlyphs::DrawEntries() {
  GlyphPlotter plotter(*target_, starColor_);
  int clipped = 0;
  for (int i = 0; i < count_; ++i) {
    const std::int32_t entry = entries_[static_cast<std::size_t>(i)];
    if ((entry & kClipped) != 0) [[unlikely]] {
      const std::int32_t kind = (entry & kBox) != 0 ? 0 : 1;
      plotter.Plot(clippedPoints_[static_cast<std::size_t>(clipped++)], kind);
    } else {
      plotter.PlotInside(entry >> kFlagBits, (entry & kBox) != 0);
    }
  }
}

void FrameGlyphs::DrawEntriesColoured() {
  Pixel* const bits = target_->Bits();
  const std::ptrdiff_t width = width_;
  int clipped = 0;
  for (int i = 0; i < count_; ++i) {
    const std::int32_t entry = entries_[static_cast<std::size_t>(i)];
    const Pixel colour = glyphPalette_[glyphEntries_[i]];
    const bool box = (entry & kBox) != 0;
    if ((entry & kClipped) != 0) [[unlikely]] {
      const Mark glyph{clippedPoints_[static_cast<std::size_t>(clipped++)], box, colour};
      ForMarkPixels(glyph, width_, height_, [&](int x, int y) {
        bits[static_cast<std::ptrdiff_t>(y) * width + x] = colour;
      });
      continue;
    }
    Pixel* const pixel = bits + (entry >> kFlagBits);
    if (box) PutBoxRim(pixel, width, colour);
    *pixel = colour;
  }
}

// The band is tens of whole rows every frame: one row filled, then copied, which the library's
// block copy does many pixels at a time.
void FrameGlyphs::FillRows(Raster& picture, int top, int bottom, Pixel pixel) {
  const std::ptrdiff_t width = picture.Width();
  Pixel* const first = picture.Bits() + static_cast<std::ptrdiff_t>(top) * width;
  std::fill(first, first + width, pixel);
  for (int row = top + 1; row < bottom; ++row)
    std::memcpy(first + (row - top) * width, first,
                static_cast<std::size_t>(width) * sizeof(Pixel));
}

void FrameGlyphs::BlackenLeftover() {
  if (leftover_.bottom > leftover_.top &&
      (leftover_.top != bandTop_ || leftover_.bottom != bandBottom_))
    FillRows(*target_, leftover_.top, leftover_.bottom, PixelFromColor(clBlack));
  leftover_ = {};
}

namespace {

// A mark's pixels from its place: a box's four, px-1..px and py-1..py, with the pixel's own
// first; then a ring's sixteen, the outline of the square of FrameGlyphs::kRingMarkSide around
// the box, px-3..px+2 and py-3..py+2, its corners left out so that it reads as round.
struct MarkOffset {
  std::int8_t dx, dy;
};
constexpr std::array<MarkOffset, 20> kMarkOffsets = {{
    {0, 0},   {-1, 0},  {0, -1},  {-1, -1},                    // the box
    {-2, -3}, {-1, -3}, {0, -3},  {1, -3},  {-2, 2}, {-1, 2},  // the ring's top, bottom
    {0, 2},   {1, 2},   {-3, -2}, {-3, -1}, {-3, 0}, {-3, 1},  // its left
    {2, -2},  {2, -1},  {2, 0},   {2, 1},                      // its right
}};
constexpr int kBoxPixels = 4;
static_assert(FrameGlyphs::kRingMarkSide == 6, "kMarkOffsets draws the ring of 6 pixels");
static_assert(kBoxSide * kBoxSide == kBoxPixels, "kMarkOffsets begins with the box");

}  // namespace

template <class Visit>
void FrameGlyphs::ForMarkPixels(const Mark& mark, int width, int height, Visit&& visit) {
  const int count = mark.ring ? static_cast<int>(kMarkOffsets.size()) : mark.box ? kBoxPixels : 1;
  for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
    // The offsets stay far from overflow, as the star glyph at the same place has already been
    // drawn with checked arithmetic.
    const std::int64_t x = static_cast<std::int64_t>(mark.at.px) + kMarkOffsets[k].dx;
    const std::int64_t y = static_cast<std::int64_t>(mark.at.py) + kMarkOffsets[k].dy;
    if (x >= 0 && y >= 0 && x < width && y < height)
      visit(static_cast<int>(x), static_cast<int>(y));
  }
}

void FrameGlyphs::DrawMarks() {
  Pixel* const bits = target_->Bits();
  for (int i = 0; i < markCount_; ++i) {
    const Mark& mark = marks_[static_cast<std::size_t>(i)];
    ForMarkPixels(mark, width_, height_, [&](int x, int y) {
      bits[static_cast<std::ptrdiff_t>(y) * width_ + x] = mark.pixel;
    });
  }
}

void FrameGlyphs::DrawAndForget() {
  // Glyphs drawn now must not be blackened with the rows later.
  BlackenLeftover();
  DrawEntries();
  count_ = 0;
  clippedCount_ = 0;
  lost_ = true;
}

void FrameGlyphs::Draw() {
  BlackenLeftover();
  if (bandBottom_ > bandTop_) [[unlikely]]
    FillRows(*target_, bandTop_, bandBottom_, bandPixel_);
  if (glyphEntries_ != nullptr && !lost_) [[unlikely]]
    DrawEntriesColoured();
  else
    DrawEntries();
  if (markCount_ != 0) [[unlikely]]
    DrawMarks();
  picture_ = lost_ ? kNoPicture : target_->ContentStamp();
}

PictureRows FrameGlyphs::Blacken(Raster& picture) const {
  Pixel* const bits = picture.Bits();
  const std::ptrdiff_t width = picture.Width();
  const int count = count_;
  // Each row of a cell as one 8-byte store; a lone pixel glyph only needs its own row. Nothing
  // is fetched ahead: measured, the prefetches cost more than the waits they saved.
  const Pixel black[2] = {PixelFromColor(clBlack), PixelFromColor(clBlack)};
  for (int i = 0; i < count; ++i) {
    const std::int32_t entry = entries_[static_cast<std::size_t>(i)];
    Pixel* corner = bits + (entry >> kFlagBits);
    std::memcpy(corner - 1, black, sizeof black);
    if ((entry & (kBox | kClipped)) != 0) std::memcpy(corner - 1 - width, black, sizeof black);
  }
  for (int i = 0; i < markCount_; ++i) {
    ForMarkPixels(marks_[static_cast<std::size_t>(i)], width_, height_, [&](int x, int y) {
      bits[static_cast<std::ptrdiff_t>(y) * width + x] = black[0];
    });
  }
  // The band's rows stay: the next frame lays the same band over them, mostly, which would
  // otherwise write every row twice a frame.
  return {bandTop_, bandBottom_};
}

}  // namespace sternwirbel
