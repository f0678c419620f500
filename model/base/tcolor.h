#pragma once

#include <cstdint>

namespace sternwirbel {

// A colour as the program names it: 24 bits laid out $00BBGGRR.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;

// Colour of a marked star, in the frame and in the diagrams: an orange that stands out from
// the white stars and the grey boxes and axes.
inline constexpr TColor kMarkColor = 0x0080FF;

// Colours of a pattern's resonances, in the frame's circles and in the resonance diagram:
// corotation a light blue, the Lindblad resonances a fainter grey blue.
inline constexpr TColor kCorotationColour = 0xFFC080;
inline constexpr TColor kLindbladColour = 0xA08060;

// The raster's own pixel layout, 0xFFRRGGBB: what a 32-bit RGB screen image holds, so a
// raster can be shown without converting it.
using Pixel = std::uint32_t;

constexpr Pixel PixelFromColor(TColor color) {
  const std::uint32_t red = color & 0xFFu;
  const std::uint32_t green = (color >> 8) & 0xFFu;
  const std::uint32_t blue = (color >> 16) & 0xFFu;
  return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

constexpr TColor ColorFromPixel(Pixel pixel) {
  const std::uint32_t red = (pixel >> 16) & 0xFFu;
  const std::uint32_t green = (pixel >> 8) & 0xFFu;
  const std::uint32_t blue = pixel & 0xFFu;
  return red | (green << 8) | (blue << 16);
}

}  // namespace sternwirbel
