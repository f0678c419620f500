#include "model/galaxy/densitywave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/galaxy/physicalunits.h"

namespace sternwirbel {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// km/s in kpc per Myr.
constexpr double kKpcPerMyrPerKmPerSecond = 1.0 / units::kMyrPerKpcPerKmPerSecond;

double Linear(double a, double b, double w) { return a + w * (b - a); }

}  // namespace

DensityWave::DensityWave()
    : nodes_(kTableNodes + 1), potential_(kTableNodes + 1), spiralF_(kTableNodes + 1) {}

void DensityWave::SetField(const RotationCurve& curve, const SpiralParameters& spiral) {
  spiral_ = spiral;
  patternSpeed_ = spiral.patternSpeed * kKpcPerMyrPerKmPerSecond;
  const double tanPitch = std::tan(spiral.pitchDegrees * std::numbers::pi / 180.0);
  const double winding = 2 / tanPitch;
  const double step = kTableKpc / kTableNodes;
  nodesPerKpc_ = 1 / step;
  for (int j = 1; j <= kTableNodes; ++j) {
    const double r = j * step;
    const double v = CurveSpeedKmPerSecond(curve, r) * kKpcPerMyrPerKmPerSecond;
    const double v2 = v * v;
    const double taper = std::pow(r / kTaperKpc, kTaperPower);
    const double f = spiral.forceShare * tanPitch * v2 / 2 * taper / (1 + taper);
    // d ln F / d ln r: twice the curve's slope, and the taper's.
    const double df = f * (2 * LogSlope(curve, r) + kTaperPower / (1 + taper)) / r;
    const double w = winding * std::log(r / kReferenceKpc);
    nodes_[static_cast<std::size_t>(j)] = {v2 / (r * r), df,          f * winding / r,
                                           2 * f / r,    std::cos(w), std::sin(w)};
    spiralF_[static_cast<std::size_t>(j)] = f;
  }
  // At the centre the field of the first node: the spiral's coefficients vanish with F there.
  nodes_[0] = nodes_[1];
  spiralF_[0] = 0;
  // Phi0(r) = integral of g r from the centre, by the trapezoid rule on the grid.
  potential_[0] = 0;
  for (int j = 1; j <= kTableNodes; ++j) {
    const auto i = static_cast<std::size_t>(j);
    potential_[i] =
        potential_[i - 1] + step / 2 * (nodes_[i - 1].g * (j - 1) * step + nodes_[i].g * j * step);
  }
}

DensityWave::Node DensityWave::At(double r) const {
  const double u = std::min(r * nodesPerKpc_, static_cast<double>(kTableNodes) - 1e-9);
  const auto j = static_cast<std::size_t>(u);
  const double w = u - static_cast<double>(j);
  const Node& a = nodes_[j];
  const Node& b = nodes_[j + 1];
  return {Linear(a.g, b.g, w),
          Linear(a.radialCos, b.radialCos, w),
          Linear(a.radialSin, b.radialSin, w),
          Linear(a.tangential, b.tangential, w),
          Linear(a.cosWinding, b.cosWinding, w),
          Linear(a.sinWinding, b.sinWinding, w)};
}

double DensityWave::CircularSpeed(double kpc) const {
  return std::sqrt(At(kpc).g) * kpc / kKpcPerMyrPerKmPerSecond;
}

void DensityWave::Clear() {
  count_ = 0;
  timeMyr_ = 0;
  patternAngle_ = 0;
}

void DensityWave::AddStar(double x, double y, double vx, double vy, std::int32_t kind) {
  const auto k = static_cast<std::size_t>(count_++);
  kind_[k] = kind;
  x_[k] = x;
  y_[k] = y;
  vx_[k] = vx * kKpcPerMyrPerKmPerSecond;
  vy_[k] = vy * kKpcPerMyrPerKmPerSecond;
}

void DensityWave::StartSmooth(std::span<const double> radiiKpc, RandomSource& random,
                              std::span<const std::int32_t> kinds) {
  Clear();
  for (std::size_t k = 0; k < radiiKpc.size(); ++k)
    AddStar(radiiKpc[k], 0, 0, 0, kinds.empty() ? 1 : kinds[k]);
  SpreadSmooth(random);
}

void DensityWave::SpreadSmooth(RandomSource& random) {
  const auto gaussian = [&random] {
    // Box-Muller; 1 - Real() lies in (0, 1].
    return std::sqrt(-2 * std::log(1 - random.Real())) * std::cos(kTwoPi * random.Real());
  };
  for (int k = 0; k < count_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const double r = std::hypot(x_[i], y_[i]);
    const double azimuth = kTwoPi * random.Real();
    const double c = std::cos(azimuth);
    const double s = std::sin(azimuth);
    const double v = CircularSpeed(r) * kKpcPerMyrPerKmPerSecond;
    const double dvx = kDispersionKmPerSecond * gaussian() * kKpcPerMyrPerKmPerSecond;
    const double dvy = kDispersionKmPerSecond * gaussian() * kKpcPerMyrPerKmPerSecond;
    x_[i] = r * c;
    y_[i] = r * s;
    vx_[i] = -v * s + dvx;
    vy_[i] = v * c + dvy;
  }
}

double DensityWave::Ramp(double myr) const {
  const double rampMyr =
      kRampPatternPeriods * kTwoPi / (spiral_.patternSpeed * kKpcPerMyrPerKmPerSecond);
  if (myr >= rampMyr) return 1;
  const double s = std::sin(std::numbers::pi / 2 * std::max(myr, 0.0) / rampMyr);
  return s * s;
}

void DensityWave::Advance(double myr) {
  if (!(myr > 0)) return;
  const int steps = static_cast<int>(std::ceil(myr / kMaxStepMyr - 1e-12));
  const double dt = myr / steps;
  for (int n = 0; n < steps; ++n) Step(dt);
}

void DensityWave::Step(double dt) {
  const double half = dt / 2;
  // The spiral at the middle of the step, where the kick is taken.
  const double amplitude = Ramp(timeMyr_ + half);
  const double angle = 2 * (patternAngle_ + patternSpeed_ * half);
  const double cosPattern = std::cos(angle);
  const double sinPattern = std::sin(angle);
  for (int k = 0; k < count_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    double x = x_[i] + vx_[i] * half;
    double y = y_[i] + vy_[i] * half;
    const double r2 = x * x + y * y;
    const double r = std::sqrt(r2);
    const Node n = At(r);
    double ax = -n.g * x;
    double ay = -n.g * y;
    if (r2 > 0) {
      // chi = 2 phi - psi with psi = 2 Omega_p t - (2 / tan p) ln(r / r0).
      const double cosPsi = cosPattern * n.cosWinding + sinPattern * n.sinWinding;
      const double sinPsi = sinPattern * n.cosWinding - cosPattern * n.sinWinding;
      const double inverseR = 1 / r;
      const double inverseR2 = inverseR * inverseR;
      const double cos2Phi = (x * x - y * y) * inverseR2;
      const double sin2Phi = 2 * x * y * inverseR2;
      const double cosChi = cos2Phi * cosPsi + sin2Phi * sinPsi;
      const double sinChi = sin2Phi * cosPsi - cos2Phi * sinPsi;
      // -dPhi1/dr and -(1/r) dPhi1/dphi.
      const double radial = -amplitude * (n.radialCos * cosChi - n.radialSin * sinChi);
      const double tangential = amplitude * n.tangential * sinChi;
      ax += (radial * x - tangential * y) * inverseR;
      ay += (radial * y + tangential * x) * inverseR;
    }
    vx_[i] += ax * dt;
    vy_[i] += ay * dt;
    x_[i] = x + vx_[i] * half;
    y_[i] = y + vy_[i] * half;
  }
  timeMyr_ += dt;
  patternAngle_ += patternSpeed_ * dt;
}

double DensityWave::VxKmPerSecond(int k) const {
  return vx_[static_cast<std::size_t>(k)] / kKpcPerMyrPerKmPerSecond;
}
double DensityWave::VyKmPerSecond(int k) const {
  return vy_[static_cast<std::size_t>(k)] / kKpcPerMyrPerKmPerSecond;
}

double DensityWave::JacobiEnergy(int k) const {
  const auto i = static_cast<std::size_t>(k);
  const double x = x_[i];
  const double y = y_[i];
  const double r = std::hypot(x, y);
  const double u = std::min(r * nodesPerKpc_, static_cast<double>(kTableNodes) - 1e-9);
  const auto j = static_cast<std::size_t>(u);
  const double w = u - static_cast<double>(j);
  const Node n = At(r);
  const double phi0 = Linear(potential_[j], potential_[j + 1], w);
  const double f = Linear(spiralF_[j], spiralF_[j + 1], w);
  const double angle = 2 * patternAngle_;
  const double cosPsi = std::cos(angle) * n.cosWinding + std::sin(angle) * n.sinWinding;
  const double sinPsi = std::sin(angle) * n.cosWinding - std::cos(angle) * n.sinWinding;
  const double cosChi = r > 0 ? ((x * x - y * y) * cosPsi + 2 * x * y * sinPsi) / (r * r) : 0;
  const double kinetic = (vx_[i] * vx_[i] + vy_[i] * vy_[i]) / 2;
  const double energy =
      kinetic + phi0 + Ramp(timeMyr_) * f * cosChi - patternSpeed_ * (x * vy_[i] - y * vx_[i]);
  return energy / (kKpcPerMyrPerKmPerSecond * kKpcPerMyrPerKmPerSecond);
}

}  // namespace sternwirbel
