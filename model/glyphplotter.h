#pragma once

#include <cstdint>

#include "model/mapping.h"
#include "model/raster.h"

namespace sternwirbel {

// PlotStar for many stars onto one canvas: the same pixels, with the colours converted once
// and a direct write for glyphs that lie wholly inside the canvas. Glyphs at the edge or
// outside take PlotStar's clipped path.
class GlyphPlotter {
 public:
  GlyphPlotter(Raster& canvas, TColor starColor)
      : canvas_(canvas),
        bits_(canvas.Bits()),
        width_(canvas.Width()),
        height_(canvas.Height()),
        starColor_(starColor),
        starPixel_(PixelFromColor(starColor)),
        penPixel_(PixelFromColor(canvas.PenColor())) {}

  void Plot(ScreenPoint at, std::int32_t kind) {
    // Inside when 1 <= px < width and 1 <= py < height: the box reaches px-1 and py-1.
    if (static_cast<std::uint32_t>(at.px - 1) < static_cast<std::uint32_t>(width_ - 1) &&
        static_cast<std::uint32_t>(at.py - 1) < static_cast<std::uint32_t>(height_ - 1))
        [[likely]] {
      Pixel* row = bits_ + static_cast<std::ptrdiff_t>(at.py) * width_ + at.px;
      if (kind == 0) {
        row[-1] = penPixel_;
        row[0] = penPixel_;
        row[-1 - width_] = penPixel_;
        row[-width_] = penPixel_;
      } else {
        row[0] = starPixel_;
      }
      return;
    }
    PlotStar(canvas_, starColor_, at, kind);
  }

 private:
  Raster& canvas_;
  Pixel* bits_;
  int width_;
  int height_;
  TColor starColor_;
  Pixel starPixel_;
  Pixel penPixel_;
};

}  // namespace sternwirbel
