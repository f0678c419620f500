#include "model/frameglyphs.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "model/glyphplotter.h"

namespace sternwirbel {

void FrameGlyphs::Begin(Raster& picture, TColor starColor) {
  target_ = &picture;
  starColor_ = starColor;
  width_ = picture.Width();
  height_ = picture.Height();
  count_ = 0;
  clippedCount_ = 0;
  markCount_ = 0;
  lost_ = false;
  picture_ = kNoPicture;
  glyphColours_ = nullptr;
  bandTop_ = 0;
  bandBottom_ = 0;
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
    const Pixel colour = glyphColours_[i];
    const bool box = (entry & kBox) != 0;
    if ((entry & kClipped) != 0) [[unlikely]] {
      const Mark glyph{clippedPoints_[static_cast<std::size_t>(clipped++)], box, colour};
      ForMarkPixels(glyph, width_, height_, [&](int x, int y) {
        bits[static_cast<std::ptrdiff_t>(y) * width + x] = colour;
      });
      continue;
    }
    Pixel* const pixel = bits + (entry >> kFlagBits);
    if (box) {
      pixel[-width - 1] = colour;
      pixel[-width] = colour;
      pixel[-1] = colour;
    }
    *pixel = colour;
  }
}

// The band is tens of whole rows every frame: one row filled, then copied, which the library's
// block copy does many pixels at a time.
void FrameGlyphs::FillBandOf(Raster& picture, Pixel pixel) const {
  const std::ptrdiff_t width = picture.Width();
  Pixel* const first = picture.Bits() + static_cast<std::ptrdiff_t>(bandTop_) * width;
  std::fill(first, first + width, pixel);
  for (int row = bandTop_ + 1; row < bandBottom_; ++row)
    std::memcpy(first + (row - bandTop_) * width, first, static_cast<std::size_t>(width) * sizeof(Pixel));
}

template <class Visit>
void FrameGlyphs::ForMarkPixels(const Mark& mark, int width, int height, Visit&& visit) {
  const int side = mark.box ? 2 : 1;
  for (int dy = 0; dy < side; ++dy) {
    for (int dx = 0; dx < side; ++dx) {
      // A box covers px-1..px and py-1..py; the offsets stay far from overflow, as the
      // star glyph at the same place has already been drawn with checked arithmetic.
      const std::int64_t x = static_cast<std::int64_t>(mark.at.px) - dx;
      const std::int64_t y = static_cast<std::int64_t>(mark.at.py) - dy;
      if (x >= 0 && y >= 0 && x < width && y < height)
        visit(static_cast<int>(x), static_cast<int>(y));
    }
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
  DrawEntries();
  count_ = 0;
  clippedCount_ = 0;
  lost_ = true;
}

void FrameGlyphs::Draw() {
  if (bandBottom_ > bandTop_) [[unlikely]]
    FillBandOf(*target_, bandPixel_);
  if (glyphColours_ != nullptr && !lost_) [[unlikely]]
    DrawEntriesColoured();
  else
    DrawEntries();
  if (markCount_ != 0) [[unlikely]]
    DrawMarks();
  picture_ = lost_ ? kNoPicture : target_->ContentStamp();
}

void FrameGlyphs::Blacken(Raster& picture) const {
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
  if (bandBottom_ > bandTop_) [[unlikely]]
    FillBandOf(picture, black[0]);
  for (int i = 0; i < markCount_; ++i) {
    ForMarkPixels(marks_[static_cast<std::size_t>(i)], width_, height_, [&](int x, int y) {
      bits[static_cast<std::ptrdiff_t>(y) * width + x] = black[0];
    });
  }
}

}  // namespace sternwirbel
