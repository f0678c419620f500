#include "model/galaxy/epicycles.h"

#include <cmath>

#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"

namespace sternwirbel {

namespace {

constexpr double kDarkRise = 0.2;  // the flat law's 1 - exp(-0.2 i)

// d ln v / d ln i of 1 - e^(-c i) is c i e^(-c i) / (1 - e^(-c i)), written with expm1 so that
// it tends to 1 at the centre without cancelling.
double DarkSlope(double kpc) {
  const double x = kDarkRise * units::EllipseOfKpc(kpc);
  return x / std::expm1(x);
}

// A relative step in ln R of 1e-4 leaves the central difference's error near 1e-9 for the
// smooth curves the model has.
constexpr double kLogStep = 1e-4;
constexpr double kRootTolerance = 1e-6;
// Radii are scanned on this grid for sign changes before bisection: finer than any of the
// model's features (the flat law's rise takes 0.75 kpc, the declining law's peak lies at 2.8).
constexpr int kScanPoints = 3000;

// Which of the three a scan looks for: Omega - kappa / 2, Omega or Omega + kappa / 2 equal to
// the pattern speed.
enum class Resonance { InnerLindblad, Corotation, OuterLindblad };

double Mismatch(const RotationCurve& curve, Resonance which, double patternSpeed, double kpc) {
  const double omega = AngularSpeedKmPerSecondPerKpc(curve, kpc);
  const double halfKappa = EpicyclicFrequency(curve, kpc) / 2;
  switch (which) {
    case Resonance::InnerLindblad:
      return omega - halfKappa - patternSpeed;
    case Resonance::Corotation:
      break;
    case Resonance::OuterLindblad:
      return omega + halfKappa - patternSpeed;
  }
  return omega - patternSpeed;
}

std::vector<double> RootsOf(const RotationCurve& curve, Resonance which, double patternSpeed,
                            double maxKpc) {
  std::vector<double> roots;
  const auto g = [&](double r) { return Mismatch(curve, which, patternSpeed, r); };
  const double step = maxKpc / kScanPoints;
  double left = step * 1e-3;
  double gLeft = g(left);
  for (int k = 1; k <= kScanPoints; ++k) {
    const double right = k * step;
    const double gRight = g(right);
    if (gLeft == 0) {
      roots.push_back(left);
    } else if ((gLeft < 0) != (gRight < 0) && gRight != 0) {
      double lo = left;
      double hi = right;
      while (hi - lo > kRootTolerance) {
        const double mid = 0.5 * (lo + hi);
        if ((g(mid) < 0) == (gLeft < 0))
          lo = mid;
        else
          hi = mid;
      }
      roots.push_back(0.5 * (lo + hi));
    }
    left = right;
    gLeft = gRight;
  }
  if (gLeft == 0) roots.push_back(left);
  return roots;
}

}  // namespace

RotationCurve CurveOf(Law law) { return {law}; }

double CurveSpeedKmPerSecond(const RotationCurve& curve, double kpc) {
  if (curve.law) return LawSpeedKmPerSecond(*curve.law, kpc);
  return curve.kmPerSecond * std::pow(kpc / kPowerLawReferenceKpc, curve.exponent);
}

double NumericLogSlope(const RotationCurve& curve, double kpc) {
  const double up = kpc * std::exp(kLogStep);
  const double down = kpc * std::exp(-kLogStep);
  return (std::log(CurveSpeedKmPerSecond(curve, up)) -
          std::log(CurveSpeedKmPerSecond(curve, down))) /
         (2 * kLogStep);
}

double LogSlope(const RotationCurve& curve, double kpc) {
  if (!curve.law) return NumericLogSlope(curve, kpc);
  switch (*curve.law) {
    case Law::WithDarkMatter:
      return DarkSlope(kpc);
    case Law::WithoutDarkMatter:
      return LogSlopeNoDark(units::EllipseOfKpc(kpc));
    case Law::Rigid:
      break;
  }
  return 1.0;
}

double AngularSpeedKmPerSecondPerKpc(const RotationCurve& curve, double kpc) {
  return CurveSpeedKmPerSecond(curve, kpc) / kpc;
}

double EpicyclicFrequency(const RotationCurve& curve, double kpc) {
  const double omega = AngularSpeedKmPerSecondPerKpc(curve, kpc);
  const double square = 2 * omega * omega * (1 + LogSlope(curve, kpc));
  return square > 0 ? std::sqrt(square) : 0.0;
}

double KinematicPatternSpeed(const RotationCurve& curve, double kpc) {
  return AngularSpeedKmPerSecondPerKpc(curve, kpc) - EpicyclicFrequency(curve, kpc) / 2;
}

double KinematicPatternShare(Law law, double ellipse) {
  const double square = 2 * (1 + LogSlope(CurveOf(law), units::KpcOfEllipse(ellipse)));
  return 1 - (square > 0 ? std::sqrt(square) : 0.0) / 2;
}

Resonances ResonancesOf(const RotationCurve& curve, double patternSpeed, double maxKpc) {
  return {RootsOf(curve, Resonance::Corotation, patternSpeed, maxKpc),
          RootsOf(curve, Resonance::InnerLindblad, patternSpeed, maxKpc),
          RootsOf(curve, Resonance::OuterLindblad, patternSpeed, maxKpc)};
}

double DiscRadiusKpc() { return units::KpcOfEllipse(kEllipseCount); }

}  // namespace sternwirbel
