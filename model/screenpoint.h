#pragma once

#include <cstdint>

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

}  // namespace sternwirbel
