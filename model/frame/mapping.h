#pragma once

#include <cstdint>

#include "model/base/checkedmath.h"
#include "model/base/raster.h"
#include "model/base/screenpoint.h"

namespace sternwirbel {

// Draws one star glyph on canvas: for kind 0 a 2 x 2 box in the canvas's pen colour covering
// columns px-1..px and rows py-1..py, otherwise the pixel (px, py) in starColor. Clipped by
// the canvas. Raises EIntOverflow when a corner of the box does not fit 32 bits.
inline void PlotStar(Raster& canvas, TColor starColor, ScreenPoint at, std::int32_t kind) {
  if (kind == 0) {
    canvas.Rectangle(CheckedSub(at.px, 1), CheckedSub(at.py, 1), CheckedAdd(at.px, 1),
                     CheckedAdd(at.py, 1));
  } else {
    canvas.SetPixel(at.px, at.py, starColor);
  }
}

}  // namespace sternwirbel
