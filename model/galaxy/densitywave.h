#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/base/randomsource.h"
#include "model/galaxy/epicycles.h"

namespace sternwirbel {

// The driven density wave: stars on nearly circular orbits in the axisymmetric field of a
// rotation curve, inward acceleration v(r)^2 / r, and a weak two-armed logarithmic spiral
// potential that turns rigidly at the pattern speed Omega_p:
//   Phi1 = A(t) F(r) cos(2 (phi - Omega_p t) + (2 / tan p) ln(r / r0)),
// so that the arms lie at phi = Omega_p t - ln(r / r0) / tan p and trail, as the model's
// ellipses do, behind stars that run counter-clockwise. F(r) = epsilon tan(p) v(r)^2 / 2 makes
// the spiral's radial force a share epsilon of the galaxy's wherever the curve is flat (its
// pitch term; the slope of v adds epsilon tan(p) v^2 d ln v / d ln r / r), outside the bulge
// (kTaperKpc). A(t) rises as
// sin^2 from 0 to 1 over two pattern periods, 2 x 2 pi / Omega_p, and stays 1: switched on at
// once, the response rings for gigayears.
//
// Units: kpc, Myr, km/s for what the class hands out. The field is tabulated on a radial grid
// once per change of curve or spiral, so a step takes no logarithm, exponential or sine.
// Fixed capacity; nothing is allocated after construction. Not thread-safe.
struct SpiralParameters {
  double patternSpeed = 18;  // km/s/kpc
  double forceShare = 0.1;   // epsilon, 0..0.2
  double pitchDegrees = 20;  // p, 5..45
};

class DensityWave {
 public:
  static constexpr int kCapacity = 12000;
  // Leapfrog's step: a frame's time is taken in equal steps no longer than this. The Jacobi
  // energy's error grows as the step squared, most for the stars the inner Lindblad resonance
  // stirs: over 1 Gyr its 99th percentile is 4e-3 V0^2 at 2 Myr, 1e-3 at 1 Myr, 6e-4 here.
  static constexpr double kMaxStepMyr = 0.8;
  // The smooth disc's random velocity, each component's standard deviation.
  static constexpr double kDispersionKmPerSecond = 5.0;
  static constexpr double kRampPatternPeriods = 2.0;
  // Where the arms cross the direction phi = Omega_p t.
  static constexpr double kReferenceKpc = 8.5;
  // The spiral fades inside the bulge, F taken times x / (1 + x) with x = (r / 1.5 kpc)^4: a
  // winding 2 / tan p over ln r grows too fine there for the step to follow (at 0.5 kpc a star
  // crosses an arm in well under a step), and arms are seen outside 2 kpc. The share is 0.76
  // of epsilon at 2 kpc, 0.94 at 3 kpc and above 0.98 outside 4 kpc.
  static constexpr double kTaperKpc = 1.5;
  static constexpr double kTaperPower = 4;
  // The radial grid of the field, out to kTableKpc; a star beyond it feels the outermost
  // node's field.
  static constexpr double kTableKpc = 32.0;
  static constexpr int kTableNodes = 4096;

  DensityWave();

  // The axisymmetric field of curve and the spiral. Keeps the stars and the time; the spiral's
  // angle goes on from where it is. REQUIRES: the curve's speed > 0 on (0, kTableKpc].
  void SetField(const RotationCurve& curve, const SpiralParameters& spiral);
  const SpiralParameters& Spiral() const { return spiral_; }

  // A smooth disc at time 0: star k at radius radiiKpc[k], at a uniform random azimuth, on the
  // circular orbit of the field's speed plus a random velocity of kDispersionKmPerSecond in
  // each component, drawn with the glyph kinds[k] (0..4) when kinds is given, else kind 1.
  // REQUIRES: radiiKpc.size() <= kCapacity, each radius > 0, kinds empty or as long.
  void StartSmooth(std::span<const double> radiiKpc, RandomSource& random,
                   std::span<const std::int32_t> kinds = {});
  // Stars placed one by one at time 0 (kpc, km/s), for tests and the spoke.
  void Clear();
  void AddStar(double x, double y, double vx, double vy, std::int32_t kind = 1);
  // Each star's distance from the centre taken as its radius, the smooth disc's start as above.
  void SpreadSmooth(RandomSource& random);

  // Takes the disc on by myr in equal leapfrog steps (drift, kick, drift) of at most
  // kMaxStepMyr, four stars at a time with the processor's vector unit where it has one and
  // UseVectorUnit allows (fourlanes.h): the same stars, bit for bit, either way.
  // REQUIRES: myr >= 0.
  void Advance(double myr);
  void UseVectorUnit(bool allowed) { vectorised_ = allowed; }

  int Count() const { return count_; }
  double TimeMyr() const { return timeMyr_; }
  // The spiral's amplitude A at a time since the start, 0..1.
  double Ramp(double myr) const;
  // The angle the pattern has turned through since the start, radians.
  double PatternAngle() const { return patternAngle_; }

  double X(int k) const { return x_[static_cast<std::size_t>(k)]; }  // kpc
  double Y(int k) const { return y_[static_cast<std::size_t>(k)]; }
  double VxKmPerSecond(int k) const;
  double VyKmPerSecond(int k) const;
  std::int32_t Kind(int k) const { return kind_[static_cast<std::size_t>(k)]; }
  // The same as arrays of Count() entries, for plotting four at a time.
  const double* Xs() const { return x_.data(); }
  const double* Ys() const { return y_.data(); }
  const std::int32_t* Kinds() const { return kind_.data(); }

  // The Jacobi energy of star k in the frame that turns with the pattern, in (km/s)^2:
  // v^2 / 2 + Phi0(r) + Phi1 - Omega_p (x vy - y vx). Conserved while A is constant.
  double JacobiEnergy(int k) const;
  // The field's circular speed at a radius, km/s, as the stars feel it.
  double CircularSpeed(double kpc) const;

 private:
  void Step(double dt);

  SpiralParameters spiral_;
  double patternSpeed_ = 0;  // radians per Myr
  // The radial nodes' rows (densitywave.cpp), one node after another: a node's field and its
  // rise to the next, twelve doubles a radius needs side by side.
  std::vector<double> nodes_;
  std::vector<double> potential_;  // Phi0 and F at the nodes, (kpc/Myr)^2, for JacobiEnergy
  std::vector<double> spiralF_;
  double nodesPerKpc_ = 0;
  bool vectorised_ = true;
  int count_ = 0;
  double timeMyr_ = 0;
  double patternAngle_ = 0;
  std::array<double, kCapacity> x_{}, y_{}, vx_{}, vy_{};
  std::array<std::int32_t, kCapacity> kind_{};
};

}  // namespace sternwirbel
