#pragma once

namespace sternwirbel {

// Angle of the point (x, y) about the origin, counter-clockwise from the positive x axis, in
// [0, 2 pi); 0 for the origin. Decided by the signs of x and y with the principal arctangent.
double PolarAngle(double x, double y);

// The turn from the angle earlier to the angle later, the shorter way round: in [-pi, pi].
double AngleDifference(double later, double earlier);

}  // namespace sternwirbel
