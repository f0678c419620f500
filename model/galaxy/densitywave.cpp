#include "model/galaxy/densitywave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/base/fourlanes.h"
#include "model/base/vectorstate.h"
#include "model/galaxy/physicalunits.h"

namespace sternwirbel {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// km/s in kpc per Myr.
constexpr double kKpcPerMyrPerKmPerSecond = 1.0 / units::kMyrPerKpcPerKmPerSecond;

double Linear(double a, double b, double w) { return a + w * (b - a); }

// What one radial node holds, per unit of A where the spiral's: the axisymmetric acceleration
// per unit of length, g = v^2 / r^2 (1/Myr^2); the spiral's radial force coefficients of cos chi
// and sin chi, dF/dr and F (2 / tan p) / r, and its tangential one, 2 F / r (kpc/Myr^2); and
// cos, sin of (2 / tan p) ln(r / r0).
struct Node {
  double g;
  double radialCos;
  double radialSin;
  double tangential;
  double cosWinding;
  double sinWinding;
};
// The table's row of a node: its fields in Node's order, then each field's rise to the next
// node (none after the last), so that a radius's twelve values lie in one row, three runs of
// four for the four-at-a-time step. The rise is b - a, so a + w (b - a) is Linear exactly.
constexpr int kNodeFields = 6;
constexpr int kRowDoubles = 2 * kNodeFields;
enum Field : int { kG, kRadialCos, kRadialSin, kTangential, kCosWinding, kSinWinding };

// The table's place of radius r: its node below r and the weight of the node above, with a
// radius beyond the table at its last interval's end.
struct TablePlace {
  std::size_t node;
  double weight;
};
TablePlace PlaceOf(double r, double nodesPerKpc) {
  const double u = std::min(r * nodesPerKpc, static_cast<double>(DensityWave::kTableNodes) - 1e-9);
  const auto j = static_cast<std::size_t>(u);
  return {j, u - static_cast<double>(j)};
}

Node NodeAt(const double* table, double nodesPerKpc, double r) {
  const TablePlace place = PlaceOf(r, nodesPerKpc);
  const double* row = table + place.node * kRowDoubles;
  const double w = place.weight;
  const auto at = [row, w](Field f) { return row[f] + w * row[kNodeFields + f]; };
  return {at(kG),          at(kRadialCos),  at(kRadialSin),
          at(kTangential), at(kCosWinding), at(kSinWinding)};
}

// What a step is the same for every star: its length, and the spiral at its middle, where the
// kick is taken.
struct StepTerms {
  double dt;
  double half;
  double amplitude;
  double cosPattern;  // of twice the pattern's angle
  double sinPattern;
  double nodesPerKpc;
  const double* table;
};

// One star's drift, kick, drift. The four-at-a-time step below repeats this arithmetic
// operation by operation, so that both give the same star to the last bit.
void StepStar(const StepTerms& terms, double& xOf, double& yOf, double& vxOf, double& vyOf) {
  const double half = terms.half;
  const double x = xOf + vxOf * half;
  const double y = yOf + vyOf * half;
  const double r2 = x * x + y * y;
  const double r = std::sqrt(r2);
  const Node n = NodeAt(terms.table, terms.nodesPerKpc, r);
  double ax = -n.g * x;
  double ay = -n.g * y;
  if (r2 > 0) {
    // chi = 2 phi - psi with psi = 2 Omega_p t - (2 / tan p) ln(r / r0).
    const double cosPsi = terms.cosPattern * n.cosWinding + terms.sinPattern * n.sinWinding;
    const double sinPsi = terms.sinPattern * n.cosWinding - terms.cosPattern * n.sinWinding;
    const double inverseR = 1 / r;
    const double inverseR2 = inverseR * inverseR;
    const double cos2Phi = (x * x - y * y) * inverseR2;
    const double sin2Phi = 2 * x * y * inverseR2;
    const double cosChi = cos2Phi * cosPsi + sin2Phi * sinPsi;
    const double sinChi = sin2Phi * cosPsi - cos2Phi * sinPsi;
    // -dPhi1/dr and -(1/r) dPhi1/dphi.
    const double radial = -terms.amplitude * (n.radialCos * cosChi - n.radialSin * sinChi);
    const double tangential = terms.amplitude * n.tangential * sinChi;
    ax += (radial * x - tangential * y) * inverseR;
    ay += (radial * y + tangential * x) * inverseR;
  }
  vxOf += ax * terms.dt;
  vyOf += ay * terms.dt;
  xOf = x + vxOf * half;
  yOf = y + vyOf * half;
}

#if STERNWIRBEL_HAS_FOUR_LANES
// The four-at-a-time step takes the stars in blocks: first each four's drift and its place in
// the table, then each four's kick and second drift. The table's rows then wait on no square
// root of the same four, so the processor overlaps the loads with the arithmetic.
constexpr std::size_t kBlockStars = 128;

struct BlockPlaces {
  double x[kBlockStars];  // after the first drift
  double y[kBlockStars];
  double r[kBlockStars];
  double weight[kBlockStars];
  std::int32_t node[kBlockStars];
  bool starByStar[kBlockStars / 4];  // a four with a star at the centre (or not a number)
};

// StepStar for stars 0..count-1 four at a time; a four with a star at the centre (or not a
// number) goes star by star. Returns the first star left to the scalar way. Products and sums
// are written in StepStar's order: -g x + s is s - g x exactly, and a product's sign the same.
STERNWIRBEL_FOUR_LANES std::size_t StepFourAtATime(const StepTerms& terms, double* xs, double* ys,
                                                   double* vxs, double* vys, std::size_t count) {
  using namespace lanes;
  const FourDoubles half = Splat(terms.half);
  const FourDoubles dt = Splat(terms.dt);
  const FourDoubles cosPattern = Splat(terms.cosPattern);
  const FourDoubles sinPattern = Splat(terms.sinPattern);
  const FourDoubles negativeAmplitude = Splat(-terms.amplitude);
  const FourDoubles amplitude = Splat(terms.amplitude);
  const FourDoubles nodesPerKpc = Splat(terms.nodesPerKpc);
  const FourDoubles lastPlace = Splat(static_cast<double>(DensityWave::kTableNodes) - 1e-9);
  const FourDoubles one = Splat(1.0);
  const FourDoubles two = Splat(2.0);
  const double* table = terms.table;
  const std::size_t whole = count / 4 * 4;
  BlockPlaces places;
  for (std::size_t block = 0; block < whole; block += kBlockStars) {
    const std::size_t stars = std::min(kBlockStars, whole - block);
    for (std::size_t i = 0; i < stars; i += 4) {
      const std::size_t k = block + i;
      const FourDoubles x = Add(Load(xs + k), Mul(Load(vxs + k), half));
      const FourDoubles y = Add(Load(ys + k), Mul(Load(vys + k), half));
      const FourDoubles r2 = Add(Mul(x, x), Mul(y, y));
      places.starByStar[i / 4] = !AllPositive(r2);
      if (places.starByStar[i / 4]) [[unlikely]] {
        for (std::size_t j = k; j < k + 4; ++j) StepStar(terms, xs[j], ys[j], vxs[j], vys[j]);
        continue;
      }
      const FourDoubles r = Sqrt(r2);
      const FourDoubles u = Min(Mul(r, nodesPerKpc), lastPlace);
      const FourInts node = TruncateToInts(u);
      Store(places.x + i, x);
      Store(places.y + i, y);
      Store(places.r + i, r);
      Store(places.weight + i, Sub(u, ToDoubles(node)));
      Store(places.node + i, node);
    }
    for (std::size_t i = 0; i < stars; i += 4) {
      if (places.starByStar[i / 4]) [[unlikely]]
        continue;
      const std::size_t k = block + i;
      const auto rowOf = [table, node = places.node + i](int lane) {
        return table + std::ptrdiff_t{node[lane]} * kRowDoubles;
      };
      const double* const row0 = rowOf(0);
      const double* const row1 = rowOf(1);
      const double* const row2 = rowOf(2);
      const double* const row3 = rowOf(3);
      // The row's three runs of four: g .. tangential; the windings and the rises of g and
      // radialCos; the other four rises.
      FourDoubles first[4];
      FourDoubles second[4];
      FourDoubles third[4];
      const double* const firstRuns[4] = {row0, row1, row2, row3};
      const double* const secondRuns[4] = {row0 + 4, row1 + 4, row2 + 4, row3 + 4};
      const double* const thirdRuns[4] = {row0 + 8, row1 + 8, row2 + 8, row3 + 8};
      LoadColumns(firstRuns, first);
      LoadColumns(secondRuns, second);
      LoadColumns(thirdRuns, third);
      const FourDoubles w = Load(places.weight + i);
      const FourDoubles g = Add(first[0], Mul(w, second[2]));
      const FourDoubles radialCos = Add(first[1], Mul(w, second[3]));
      const FourDoubles radialSin = Add(first[2], Mul(w, third[0]));
      const FourDoubles tangentialCoefficient = Add(first[3], Mul(w, third[1]));
      const FourDoubles cosWinding = Add(second[0], Mul(w, third[2]));
      const FourDoubles sinWinding = Add(second[1], Mul(w, third[3]));
      const FourDoubles x = Load(places.x + i);
      const FourDoubles y = Load(places.y + i);
      const FourDoubles cosPsi = Add(Mul(cosPattern, cosWinding), Mul(sinPattern, sinWinding));
      const FourDoubles sinPsi = Sub(Mul(sinPattern, cosWinding), Mul(cosPattern, sinWinding));
      const FourDoubles inverseR = Div(one, Load(places.r + i));
      const FourDoubles inverseR2 = Mul(inverseR, inverseR);
      const FourDoubles cos2Phi = Mul(Sub(Mul(x, x), Mul(y, y)), inverseR2);
      const FourDoubles sin2Phi = Mul(Mul(Mul(two, x), y), inverseR2);
      const FourDoubles cosChi = Add(Mul(cos2Phi, cosPsi), Mul(sin2Phi, sinPsi));
      const FourDoubles sinChi = Sub(Mul(sin2Phi, cosPsi), Mul(cos2Phi, sinPsi));
      const FourDoubles radial =
          Mul(negativeAmplitude, Sub(Mul(radialCos, cosChi), Mul(radialSin, sinChi)));
      const FourDoubles tangential = Mul(Mul(amplitude, tangentialCoefficient), sinChi);
      const FourDoubles ax = Sub(Mul(Sub(Mul(radial, x), Mul(tangential, y)), inverseR), Mul(g, x));
      const FourDoubles ay = Sub(Mul(Add(Mul(radial, y), Mul(tangential, x)), inverseR), Mul(g, y));
      const FourDoubles vx = Add(Load(vxs + k), Mul(ax, dt));
      const FourDoubles vy = Add(Load(vys + k), Mul(ay, dt));
      Store(vxs + k, vx);
      Store(vys + k, vy);
      Store(xs + k, Add(x, Mul(vx, half)));
      Store(ys + k, Add(y, Mul(vy, half)));
    }
  }
  return whole;
}
#endif

}  // namespace

DensityWave::DensityWave()
    : nodes_(std::size_t{kTableNodes + 1} * kRowDoubles),
      potential_(kTableNodes + 1),
      spiralF_(kTableNodes + 1) {}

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
    double* row = nodes_.data() + static_cast<std::size_t>(j) * kRowDoubles;
    row[kG] = v2 / (r * r);
    row[kRadialCos] = df;
    row[kRadialSin] = f * winding / r;
    row[kTangential] = 2 * f / r;
    row[kCosWinding] = std::cos(w);
    row[kSinWinding] = std::sin(w);
    spiralF_[static_cast<std::size_t>(j)] = f;
  }
  // At the centre the field of the first node: the spiral's coefficients vanish with F there.
  std::copy_n(nodes_.begin() + kRowDoubles, kNodeFields, nodes_.begin());
  spiralF_[0] = 0;
  for (int j = 0; j < kTableNodes; ++j) {
    double* row = nodes_.data() + static_cast<std::size_t>(j) * kRowDoubles;
    for (int f = 0; f < kNodeFields; ++f) row[kNodeFields + f] = row[kRowDoubles + f] - row[f];
  }
  // Phi0(r) = integral of g r from the centre, by the trapezoid rule on the grid.
  potential_[0] = 0;
  const auto gOf = [this](std::size_t i) { return nodes_[i * kRowDoubles + kG]; };
  for (int j = 1; j <= kTableNodes; ++j) {
    const auto i = static_cast<std::size_t>(j);
    potential_[i] =
        potential_[i - 1] + step / 2 * (gOf(i - 1) * (j - 1) * step + gOf(i) * j * step);
  }
}

double DensityWave::CircularSpeed(double kpc) const {
  return std::sqrt(NodeAt(nodes_.data(), nodesPerKpc_, kpc).g) * kpc / kKpcPerMyrPerKmPerSecond;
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
  const double angle = 2 * (patternAngle_ + patternSpeed_ * half);
  const StepTerms terms{
      dt,           half,         Ramp(timeMyr_ + half), std::cos(angle), std::sin(angle),
      nodesPerKpc_, nodes_.data()};
  std::size_t rest = 0;
#if STERNWIRBEL_HAS_FOUR_LANES
  if (vectorised_ && HasVectorUnit()) {
    rest = StepFourAtATime(terms, x_.data(), y_.data(), vx_.data(), vy_.data(),
                           static_cast<std::size_t>(count_));
  }
#endif
  for (auto i = rest; i < static_cast<std::size_t>(count_); ++i)
    StepStar(terms, x_[i], y_[i], vx_[i], vy_[i]);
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
  const TablePlace place = PlaceOf(r, nodesPerKpc_);
  const std::size_t j = place.node;
  const double w = place.weight;
  const Node n = NodeAt(nodes_.data(), nodesPerKpc_, r);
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
