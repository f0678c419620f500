#include "model/frameglyphs.h"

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
  lost_ = false;
  picture_ = kNoPicture;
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

void FrameGlyphs::DrawAndForget() {
  DrawEntries();
  count_ = 0;
  clippedCount_ = 0;
  lost_ = true;
}

void FrameGlyphs::Draw() {
  DrawEntries();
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
}

}  // namespace sternwirbel
