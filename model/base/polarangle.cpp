/*
 * Finds an angle by taking the arctangent of y / x and unfolding it by quadrant, with points on
 * the axes settled first, so x is never zero in the division.
 */
#include "model/base/polarangle.h"

#include <cmath>
#include <numbers>

namespace sternwirbel {

double PolarAngle(double x, double y) {
  constexpr double kPi = std::numbers::pi;
  constexpr double kTwoPi = 6.283185307179586;
  if (x == 0) {
    if (y > 0) return kPi / 2;
    if (y < 0) return 3 * kPi / 2;
    return 0;
  }
  if (y == 0) return x > 0 ? 0 : kPi;
  const double slope = std::atan(y / x);
  if (x > 0 && y > 0) return slope;
  if (x < 0 && y > 0) return kPi - std::abs(slope);
  if (x < 0) return kPi + std::abs(slope);
  return kTwoPi - std::abs(slope);
}

double AngleDifference(double later, double earlier) {
  // remainder takes off the nearest whole turn: from 6.2 to 0.1, -6.1 becomes about 0.18.
  return std::remainder(later - earlier, 2 * std::numbers::pi);
}

}  // namespace sternwirbel
