#include "model/observe/armpitch.h"

#include <cmath>
#include <numbers>

#include "model/base/polarangle.h"

namespace sternwirbel {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr int kPitchRings = 12;
constexpr double kPitchRingKpc = 0.25;
constexpr double kSpokeReachKpc = 1.5;

double PitchOfSlope(double radiusKpc, double armTurnsPerKpc) {
  return std::atan2(1.0, radiusKpc * std::abs(armTurnsPerKpc)) * kDegreesPerRadian;
}

}  // namespace

RingMoment TwoArmedMoment(std::span<const PlanePoint> points, double innerKpc, double outerKpc) {
  const double inner2 = innerKpc * innerKpc;
  const double outer2 = outerKpc * outerKpc;
  double sumCos = 0;
  double sumSin = 0;
  int count = 0;
  for (const PlanePoint& p : points) {
    const double r2 = p.x * p.x + p.y * p.y;
    if (r2 < inner2 || r2 >= outer2 || r2 == 0) continue;
    // cos 2 phi and sin 2 phi without an angle.
    sumCos += (p.x * p.x - p.y * p.y) / r2;
    sumSin += 2 * p.x * p.y / r2;
    ++count;
  }
  if (count == 0) return {};
  return {std::atan2(sumSin, sumCos), std::hypot(sumCos, sumSin) / count, count};
}

double TwoArmedAmplitude(std::span<const PlanePoint> points, double innerKpc, double outerKpc) {
  double weighted = 0;
  int total = 0;
  for (double r = innerKpc; r < outerKpc - 1e-9; r += kAmplitudeRingKpc) {
    const RingMoment ring = TwoArmedMoment(points, r, std::min(r + kAmplitudeRingKpc, outerKpc));
    weighted += ring.amplitude * ring.count;
    total += ring.count;
  }
  return total > 0 ? weighted / total : 0.0;
}

std::optional<double> ArmPitchDegrees(std::span<const PlanePoint> points, double radiusKpc) {
  // The sum of each ring's moment times the conjugate of the one inside it: its argument is the
  // phase's mean step outward, each step weighted by the two rings' strength, so that a ring
  // where noise outweighs the arms counts little.
  double stepCos = 0;
  double stepSin = 0;
  double lastCos = 0;
  double lastSin = 0;
  const double first = radiusKpc - kPitchRings / 2 * kPitchRingKpc;
  for (int k = 0; k < kPitchRings; ++k) {
    const double inner = first + k * kPitchRingKpc;
    const RingMoment ring = TwoArmedMoment(points, inner, inner + kPitchRingKpc);
    if (ring.count < kMinRingPoints) return std::nullopt;
    const double strength = ring.amplitude * ring.count;
    const double c = strength * std::cos(ring.phase);
    const double s = strength * std::sin(ring.phase);
    if (k > 0) {
      stepCos += c * lastCos + s * lastSin;
      stepSin += s * lastCos - c * lastSin;
    }
    lastCos = c;
    lastSin = s;
  }
  // The arms' angle is half the two-armed phase.
  return PitchOfSlope(radiusKpc, std::atan2(stepSin, stepCos) / kPitchRingKpc / 2);
}

std::optional<double> SpokePitchDegrees(std::span<const PlanePoint> points, double radiusKpc) {
  // The angle unwrapped from point to point outward, and its least-squares line against the
  // radius over the points within kSpokeReachKpc, which stand their orbits' noise better than
  // the two points around the radius alone.
  double angle = 0;
  double lastAngle = 0;
  int count = 0;
  double sumR = 0;
  double sumA = 0;
  double sumRR = 0;
  double sumRA = 0;
  for (const PlanePoint& p : points) {
    const double now = std::atan2(p.y, p.x);
    angle += AngleDifference(now, lastAngle);
    lastAngle = now;
    const double r = std::hypot(p.x, p.y) - radiusKpc;
    if (std::abs(r) > kSpokeReachKpc) continue;
    ++count;
    sumR += r;
    sumA += angle;
    sumRR += r * r;
    sumRA += r * angle;
  }
  const double spread = sumRR - sumR * sumR / std::max(count, 1);
  if (count < 2 || spread <= 0) return std::nullopt;
  return PitchOfSlope(radiusKpc, (sumRA - sumR * sumA / count) / spread);
}

}  // namespace sternwirbel
