/*
 * Gives each law's speed by ellipse number and derives the rest from it: the angular speeds divide
 * it by i, and the km/s reading turns kpc into an ellipse number, asks CurveSpeed and scales the
 * answer. Nothing here keeps state.
 */
#include "model/galaxy/rotationlaws.h"

#include <cmath>
#include <numbers>

#include "model/galaxy/law.h"
#include "model/galaxy/physicalunits.h"

namespace sternwirbel {

namespace {
constexpr double kDarkRise = 0.2;
constexpr double kNoDarkSlope = 0.31;
constexpr double kNoDarkDecay = 0.36;
constexpr double kNoDarkExponent = 0.55;
constexpr double kTiltStepDegrees = -4.5;
}  // namespace

double RotationSpeedDark(double i) { return 1.0 - std::exp(-kDarkRise * i); }

double RotationSpeedNoDark(double i) {
  return std::exp(-kNoDarkDecay * std::pow(i, kNoDarkExponent)) * (kNoDarkSlope * i);
}

double LogSlopeNoDark(double i) {
  return 1.0 - kNoDarkDecay * kNoDarkExponent * std::pow(i, kNoDarkExponent);
}

double PeakEllipseNoDark() {
  // Solves LogSlopeNoDark(i) = 0 for i: 0.198 i^0.55 = 1, so i = 5.05^(1 / 0.55), about 19.
  return std::pow(1.0 / (kNoDarkDecay * kNoDarkExponent), 1.0 / kNoDarkExponent);
}

// i must not be 0: the quotient would be 0 / 0, not a number.
double OmegaDarkFor(int i) { return RotationSpeedDark(i) / i; }

double OmegaNoDarkFor(int i) { return RotationSpeedNoDark(i) / i; }

double EllipseTilt(int i) {
  return i * kTiltStepDegrees * std::numbers::pi / 180.0 + std::numbers::pi / 4.0;
}

double InnerSemiMajorAxis(int i) { return i * kBandSpacing; }

double CurveSpeed(Law law, double i) {
  switch (law) {
    case Law::WithDarkMatter:
      return RotationSpeedDark(i);
    case Law::WithoutDarkMatter:
      return RotationSpeedNoDark(i);
    case Law::Rigid:
      break;
  }
  return i / kEllipseCount;
}

double LawSpeedKmPerSecond(Law law, double kpc) {
  return units::KmPerSecond(CurveSpeed(law, units::EllipseOfKpc(kpc)));
}

}  // namespace sternwirbel
