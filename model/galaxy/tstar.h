#pragma once

#include <cstdint>

namespace sternwirbel {

// One model star. Lengths in model units, angles in radians, speeds in radians per unit of
// elapsed value (see the differential rotation).
struct TStar {
  double X = 0;  // position at generation; the galaxy's centre is (0, 0), y upward
  double Y = 0;
  std::int32_t Kind = 0;  // 0: box glyph, 1..4: pixel glyph
  double A = 0;           // semi-major axis of the star's ellipse
  double B = 0;           // semi-minor axis
  double Phase = 0;       // angle parameter on the ellipse at generation
  double SinTilt = 0;     // tilt of the ellipse
  double CosTilt = 0;
  double OmegaDark = 0;    // angular speed under the flat rotation curve
  double OmegaNoDark = 0;  // angular speed under the declining rotation curve

  bool operator==(const TStar&) const = default;
};

}  // namespace sternwirbel
