#pragma once

#include <vector>

#include "model/galaxy/law.h"

namespace sternwirbel {

// A rotation curve in the astronomer's units (physicalunits.h): the circular speed in km/s at a
// radius in kpc and its logarithmic slope d ln v / d ln R. A curve without a slope of its own
// (slope == nullptr) has it taken numerically by a central difference in ln R.
struct RotationCurve {
  double (*speed)(double kpc) = nullptr;
  double (*slope)(double kpc) = nullptr;
};

// The model's own laws, with their slopes worked analytically from the formulas of
// rotationlaws.h: the flat law's 0.2 i e^(-0.2 i) / (1 - e^(-0.2 i)), the declining law's
// LogSlopeNoDark, and the rigid disc's 1.
RotationCurve CurveOf(Law law);

// d ln v / d ln R of the curve at kpc: its own slope, or the numerical one. REQUIRES: kpc > 0.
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
