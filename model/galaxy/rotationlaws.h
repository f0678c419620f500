#pragma once

namespace sternwirbel {

// The model's laws, one place for each: the galaxy has 100 nested ellipses, ellipse i (1..100)
// standing for the distance i from the centre. The info picture draws its diagram and sketch
// from these same functions, so picture and model cannot disagree.

inline constexpr int kEllipseCount = 100;

// Rotation speed (model units of length per unit of elapsed value) of ellipse i under the
// flat law, 1 - exp(-0.2 i): rises to about 0.865 at i = 10 and stays just below 1.
double RotationSpeedDark(double i);
// Under the declining law, 0.31 i exp(-0.36 i^0.55): peaks near 0.956 at i = 19, falls to
// about 0.333 at i = 100.
double RotationSpeedNoDark(double i);

// The declining law's slope in log-log, d ln v / d ln i = 1 - 0.36 x 0.55 i^0.55: -1/2, the
// slope of Kepler's v ~ i^-1/2 around a central mass, near i = 39.7, and about -1.5 at the rim.
// Below -1/2 the mass inside i, v^2 i, would shrink outward.
double LogSlopeNoDark(double i);
// The ellipse where the declining law peaks (its slope 0): near i = 19.0.
double PeakEllipseNoDark();

// Angular speeds stored with every star of ellipse i, computed in the order the model fixes:
// (1 - exp(-0.2 i)) / i and exp(-0.36 i^0.55) x (0.31 i) / i.
double OmegaDarkFor(int i);
double OmegaNoDarkFor(int i);

// Tilt of ellipse i in radians: 45 - 4.5 i degrees, so each ellipse is turned 4.5 degrees
// clockwise against the one inside it. Evaluated as i x (-4.5) x pi / 180 + pi / 4.
double EllipseTilt(int i);

// Semi-major axis of the innermost band of ellipse i: kBandSpacing x i model units. A star of
// ellipse i lies on one of four ellipses with axes kBandSpacing x i + k, k in 0..3.
inline constexpr double kBandSpacing = 3.8;
double InnerSemiMajorAxis(int i);
inline constexpr int kBandCount = 4;

}  // namespace sternwirbel
