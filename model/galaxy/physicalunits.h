#pragma once

#include "model/galaxy/rotationlaws.h"

namespace sternwirbel {

// One way of reading the model in an astronomer's units: a disc the size of the Milky Way's.
// The model's pictures and numbers stay as they are; these factors only label them.
//
//   length: ellipse i lies at i x 0.15 kpc, so the outermost ellipse is at 15 kpc, about the
//           radius where the Milky Way's stellar disc thins out;
//   speed:  1 on the info page's scale (the flat law's top, the rigid disc's rim) is 220 km/s,
//           the Milky Way's circular speed near the Sun as textbooks round it;
//   time:   follows from the two; a differential run's elapsed value f is 0.15 / 220 kpc per
//           km/s, 0.6667 million years, and a rigid run's turn of 1 radian takes the rim
//           (15 kpc at 220 km/s) 66.67 million years.
//
// A star of ellipse i lies at about 3.8 i model units of length from the centre (see
// InnerSemiMajorAxis), so a model unit of length is 0.15 / 3.8 kpc.
namespace units {

inline constexpr double kKpcPerEllipse = 0.15;
inline constexpr double kKmPerSecondPerSpeedUnit = 220.0;
inline constexpr double kModelLengthPerEllipse = kBandSpacing;
inline constexpr double kKpcPerModelLength = kKpcPerEllipse / kModelLengthPerEllipse;
// 1 kpc / (1 km/s) in millions of years: 3.0857e16 km / 1 km/s = 3.0857e16 s = 977.8 Myr.
inline constexpr double kMyrPerKpcPerKmPerSecond = 977.8;
// Newton's constant in kpc (km/s)^2 per solar mass.
inline constexpr double kGravitationalConstant = 4.301e-6;

// A star's speed in model units of length per elapsed value f, in km/s.
inline constexpr double kKmPerSecondPerModelSpeed =
    kKmPerSecondPerSpeedUnit / kModelLengthPerEllipse;
// Millions of years per elapsed value f of a differential run.
inline constexpr double kMyrPerElapsed =
    kKpcPerEllipse / kKmPerSecondPerSpeedUnit * kMyrPerKpcPerKmPerSecond;
// Millions of years per radian of a rigid run's turn.
inline constexpr double kMyrPerRigidRadian =
    kEllipseCount * kKpcPerEllipse / kKmPerSecondPerSpeedUnit * kMyrPerKpcPerKmPerSecond;

inline constexpr double KpcOfEllipse(double i) { return i * kKpcPerEllipse; }
inline constexpr double EllipseOfKpc(double kpc) { return kpc / kKpcPerEllipse; }
inline constexpr double KmPerSecond(double speedOnInfoScale) {
  return speedOnInfoScale * kKmPerSecondPerSpeedUnit;
}

}  // namespace units
}  // namespace sternwirbel
