#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/base/checkedmath.h"
#include "model/base/raster.h"
#include "model/base/screenpoint.h"

namespace sternwirbel {

// The box glyph of a star at (px, py): kBoxSide x kBoxSide pixels ending at the star's own,
// columns px-1..px and rows py-1..py.
inline constexpr int kBoxSide = 2;

// The pixels a box adds to its star's own at `pixel`: the row above as one 8-byte store and the
// pixel to the left. REQUIRES: the box lies wholly inside a picture of rows `width` pixels long.
[[gnu::always_inline]] inline void PutBoxRim(Pixel* pixel, std::ptrdiff_t width, Pixel colour) {
  const Pixel row[kBoxSide] = {colour, colour};
  std::memcpy(pixel - width - (kBoxSide - 1), row, sizeof row);
  pixel[-1] = colour;
}

// Draws one star glyph on canvas: for kind 0 the box in the canvas's pen colour, otherwise the
// pixel (px, py) in starColor. Clipped by the canvas. Raises EIntOverflow when a corner of the
// box does not fit 32 bits.
inline void PlotStar(Raster& canvas, TColor starColor, ScreenPoint at, std::int32_t kind) {
  if (kind == 0) {
    canvas.Rectangle(CheckedSub(at.px, kBoxSide - 1), CheckedSub(at.py, kBoxSide - 1),
                     CheckedAdd(at.px, 1), CheckedAdd(at.py, 1));
  } else {
    canvas.SetPixel(at.px, at.py, starColor);
  }
}

}  // namespace sternwirbel
