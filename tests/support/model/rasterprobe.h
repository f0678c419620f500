#pragma once

#include <algorithm>
#include <cstdlib>

#include "model/base/raster.h"

// Questions tests ask of a picture.

inline int CountColor(const sternwirbel::Raster& raster, sternwirbel::TColor color) {
  return static_cast<int>(
      std::count(raster.Bits(), raster.Bits() + std::ptrdiff_t{raster.Width()} * raster.Height(),
                 sternwirbel::PixelFromColor(color)));
}

inline int CountLit(const sternwirbel::Raster& raster) {
  return raster.Width() * raster.Height() - CountColor(raster, sternwirbel::clBlack);
}

inline bool SamePixels(const sternwirbel::Raster& a, const sternwirbel::Raster& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Bits(), a.Bits() + std::ptrdiff_t{a.Width()} * a.Height(), b.Bits());
}

// True when nothing is lit farther than halfHeight rows from the middle row 300: the disc
// flattened by the inclination.
inline bool BlackOutsideBand(const sternwirbel::Raster& raster, int halfHeight) {
  for (int y = 0; y < raster.Height(); ++y) {
    if (std::abs(y - 300) <= halfHeight) continue;
    for (int x = 0; x < raster.Width(); ++x)
      if (raster.ColorAt(x, y) != sternwirbel::clBlack) return false;
  }
  return true;
}
