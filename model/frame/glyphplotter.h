#pragma once

#include <cstddef>
#include <cstdint>

#include "model/base/raster.h"
#include "model/frame/mapping.h"

namespace sternwirbel {

// PlotStar for many stars onto one canvas: the same pixels, with the colours converted once
// and a direct write for glyphs that lie wholly inside the canvas. Glyphs at the edge or
// outside take PlotStar's clipped path. REQUIRES: the canvas outlives the plotter, and nothing
// else draws on it while the plotter is in use.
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

  [[gnu::always_inline]] void Plot(ScreenPoint at, std::int32_t kind) {
    if (Inside(at, width_, height_)) [[likely]] {
      PlotInside(static_cast<std::ptrdiff_t>(at.py) * width_ + at.px, kind == 0);
      return;
    }
    PlotClipped(at, kind);
  }

  // Whether a glyph at `at` lies wholly inside a width x height canvas: 1 <= px < width and
  // 1 <= py < height, as the box reaches px-1 and py-1.
  static bool Inside(ScreenPoint at, int width, int height) {
    return static_cast<std::uint32_t>(at.px - 1) < static_cast<std::uint32_t>(width - 1) &&
           static_cast<std::uint32_t>(at.py - 1) < static_cast<std::uint32_t>(height - 1);
  }

  // A glyph that lies wholly inside, at pixel offset py x width + px: a box in the pen colour
  // (PutBoxRim and the pixel itself), or a pixel in the star colour. The branch on the kind
  // mispredicts for about one glyph in five; measured, that still costs less than sending a pixel
  // glyph's other writes to a sink.
  [[gnu::always_inline]] void PlotInside(std::ptrdiff_t offset, bool box) {
    Pixel* const pixel = bits_ + offset;
    if (box) PutBoxRim(pixel, width_, penPixel_);
    *pixel = box ? penPixel_ : starPixel_;
  }

 private:
  [[gnu::noinline]] void PlotClipped(ScreenPoint at, std::int32_t kind) {
    PlotStar(canvas_, starColor_, at, kind);
  }

  Raster& canvas_;
  Pixel* bits_;
  int width_;
  int height_;
  TColor starColor_;
  Pixel starPixel_;
  Pixel penPixel_;
};

}  // namespace sternwirbel
