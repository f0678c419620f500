#pragma once

#include <optional>
#include <span>

namespace sternwirbel {

// The arms measured from the stars themselves, in the disc's plane (before the inclination),
// in kpc from the centre; angles in radians counter-clockwise, pitch angles in degrees.
struct PlanePoint {
  double x = 0;
  double y = 0;
};

// The two-armed Fourier moment of the points whose radius lies in [innerKpc, outerKpc):
// phase = arg sum exp(2 i phi), in (-pi, pi], the arms lying at phi = phase / 2 and that plus pi;
// amplitude = |sum exp(2 i phi)| / count, 0 for a ring without points. A ring of N points
// placed at random has an amplitude near sqrt(pi / 4 N).
struct RingMoment {
  double phase = 0;
  double amplitude = 0;
  int count = 0;
};
RingMoment TwoArmedMoment(std::span<const PlanePoint> points, double innerKpc, double outerKpc);

// The two-armed amplitude A2 of the disc between innerKpc and outerKpc: the rings' amplitudes,
// rings kRingKpc wide, averaged with their points' counts as weights.
inline constexpr double kAmplitudeRingKpc = 1.0;
double TwoArmedAmplitude(std::span<const PlanePoint> points, double innerKpc, double outerKpc);

// The arms' pitch at radiusKpc from tan p = 2 / (R |d phase / dR|): the phase's step from ring
// to ring across twelve rings 0.25 kpc wide over R +- 1.5 kpc, averaged with the rings' moments as
// weights. Resolves pitch angles down to about 2 degrees at 8.5 kpc (a step of pi).
// None when a ring holds fewer than kMinRingPoints points.
inline constexpr int kMinRingPoints = 20;
std::optional<double> ArmPitchDegrees(std::span<const PlanePoint> points, double radiusKpc);

// The pitch of one material arm through points ordered from the centre outward (a marked spoke),
// at radiusKpc: tan p = 1 / (R |d phi / dR|), the angle unwrapped from point to point (each
// step within (-pi, pi]) and its slope against the radius fitted by least squares to the points
// within 1.5 kpc of radiusKpc. None when fewer than two points, or all at one radius, lie there.
std::optional<double> SpokePitchDegrees(std::span<const PlanePoint> points, double radiusKpc);

}  // namespace sternwirbel
