#pragma once

#include <optional>
#include <vector>

#include "model/galaxy/law.h"

namespace sternwirbel {

// A rotation curve in the astronomer's units (physicalunits.h): one of the model's laws, or a
// power law v = kmPerSecond (R / 8.5 kpc)^exponent (the textbook's flat curve, exponent 0, and
// Kepler's, -1/2). Plain data with no function to call through: the page's build instruments
// every function that calls through a pointer for its waits (web/CMakeLists.txt, Asyncify).
struct RotationCurve {
  std::optional<Law> law;
  double kmPerSecond = 220;
  double exponent = 0;

  static constexpr RotationCurve PowerLaw(double kmPerSecond, double exponent) {
    return {std::nullopt, kmPerSecond, exponent};
  }
};
inline constexpr double kPowerLawReferenceKpc = 8.5;

// The model's own laws. Their slopes are worked analytically from the formulas of
// rotationlaws.h: the flat law's 0.2 i e^(-0.2 i) / (1 - e^(-0.2 i)), the declining law's
// LogSlopeNoDark, and the rigid disc's 1; a power law's is taken numerically.
RotationCurve CurveOf(Law law);

// The curve's speed in km/s at kpc. REQUIRES: kpc > 0.
double CurveSpeedKmPerSecond(const RotationCurve& curve, double kpc);

// d ln v / d ln R by a central difference in ln R, for any curve.
double NumericLogSlope(const RotationCurve& curve, double kpc);

// d ln v / d ln R of the curve at kpc: a law's analytic slope, a power law's numerical one.
// REQUIRES: kpc > 0.
double LogSlope(const RotationCurve& curve, double kpc);

// Angular speed Omega = v / R in km/s/kpc. REQUIRES: kpc > 0.
double AngularSpeedKmPerSecondPerKpc(const RotationCurve& curve, double kpc);
// The epicyclic frequency kappa in km/s/kpc, from kappa^2 = R dOmega^2/dR + 4 Omega^2, which for
// Omega = v / R is 2 Omega^2 (1 + d ln v / d ln R). 0 where that is negative (a curve falling
// faster than Kepler's, where no near-circular orbit is stable). REQUIRES: kpc > 0.
double EpicyclicFrequency(const RotationCurve& curve, double kpc);
// The speed at which a nearly circular orbit's centred ellipse turns, Omega - kappa / 2: the
// pattern speed of Lindblad's kinematic wave, in km/s/kpc. Omega / 2 under Kepler's curve, 0
// for the rigid disc.
double KinematicPatternSpeed(const RotationCurve& curve, double kpc);

// (Omega - kappa / 2) / Omega on ellipse i (1..100) of the law: what share of a star's angular
// speed its ellipse turns at in the precessing frame, the rest, kappa / (2 Omega), being its
// phase speed along the ellipse. 1 - sqrt(2 (1 + d ln v / d ln R)) / 2: 0 for the rigid disc.
double KinematicPatternShare(Law law, double ellipse);

// Where a pattern turning at patternSpeed (km/s/kpc) meets the disc: corotation, where
// Omega = patternSpeed, and the inner and outer Lindblad resonances, where
// Omega - kappa / 2 = patternSpeed and Omega + kappa / 2 = patternSpeed. Each list holds every
// radius in (0, maxKpc], innermost first, to within 1e-6 kpc; a resonance may be missing or,
// where its curve is not monotonic, occur twice (the inner Lindblad resonance of a rising curve).
struct Resonances {
  std::vector<double> corotation;
  std::vector<double> innerLindblad;
  std::vector<double> outerLindblad;
};
Resonances ResonancesOf(const RotationCurve& curve, double patternSpeed, double maxKpc);

// The disc's radius in kpc: the outermost ellipse's (physicalunits.h).
double DiscRadiusKpc();

}  // namespace sternwirbel
