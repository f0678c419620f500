#pragma once

#include <cstdint>

#include "model/base/checkedmath.h"

namespace sternwirbel {

// Side of the square drawing area and of every picture composed for it, in pixels.
inline constexpr int kDrawingAreaSize = 600;

// The pixel at which the model origin lands: the middle of the drawing area.
inline constexpr std::int32_t ScreenCentre = 300;

// A pixel of the drawing area, (0, 0) top left, y downward; may lie outside the area.
struct ScreenPoint {
  std::int32_t px;
  std::int32_t py;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Model point (units) to pixel: (300 + Round(Scale x), 300 - Round((Scale CosInclination) y)).
// With scale 1 it maps offsets already in pixels. Raises EIntOverflow when the pixel does not
// fit 32 bits.
inline ScreenPoint MapToScreen(double scale, double cosInclination, double x, double y) {
  return {CheckedAdd(ScreenCentre, Round(scale * x)),
          CheckedSub(ScreenCentre, Round((scale * cosInclination) * y))};
}

}  // namespace sternwirbel
