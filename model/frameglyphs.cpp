#include "model/frameglyphs.h"

#include <cstring>
#include <utility>

#include "model/glyphplotter.h"

namespace sternwirbel {

namespace {

// Glyphs ahead of the one being drawn or blackened whose memory is fetched now: the places
// follow no order, and a picture is larger than the nearer caches.
constexpr int kFetchAhead = 32;

}  // namespace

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
  Pixel* bits = picture.Bits();
  const std::ptrdiff_t width = picture.Width();
  // Both rows of a cell as one 8-byte store each; a lone pixel glyph only needs its own row
  // and sends the other store to a sink.
  const Pixel black[2] = {PixelFromColor(clBlack), PixelFromColor(clBlack)};
  Pixel sink[2];
  for (int i = 0; i < count_; ++i) {
    if (i + kFetchAhead < count_) {
      const std::int32_t ahead = entries_[static_cast<std::size_t>(i + kFetchAhead)];
      Pixel* pixel = bits + (ahead >> kFlagBits);
      __builtin_prefetch(pixel, 1);
      __builtin_prefetch((ahead & (kBox | kClipped)) != 0 ? pixel - width : pixel, 1);
    }
    const std::int32_t entry = entries_[static_cast<std::size_t>(i)];
    Pixel* corner = bits + (entry >> kFlagBits);
    std::memcpy(corner - 1, black, sizeof black);
    std::memcpy((entry & (kBox | kClipped)) != 0 ? corner - 1 - width : sink, black, sizeof black);
  }
}

}  // namespace sternwirbel
