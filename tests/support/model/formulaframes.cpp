/*
 * Works out each star's offset from the centre, then rounds it to a pixel and plots it. Nothing
 * carries over between frames: a position follows from the star record, the state's view values
 * and f or phi.
 */
#include "support/model/formulaframes.h"

#include <cmath>

#include "model/base/polarangle.h"
#include "model/frame/mapping.h"

using namespace sternwirbel;

namespace formula {

Offsets DifferentialOffsets(const GalaxyState& state, int j, double f) {
  const TStar& star = state.Stars[j];
  const double omega = state.DarkWeight * star.OmegaDark + state.NoDarkWeight * star.OmegaNoDark;
  const double theta = star.Phase + f * omega;
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  // The point at theta on an ellipse with half-axes A and B, turned by the tilt.
  const double x = star.A * c * star.CosTilt - star.B * s * star.SinTilt;
  const double y = star.A * c * star.SinTilt + star.B * s * star.CosTilt;
  return {state.Scale * x, (state.Scale * state.CosInclination) * y};
}

Offsets RigidOffsets(const GalaxyState& state, int j, double phi) {
  const TStar& star = state.Stars[j];
  const double r = std::sqrt(star.X * star.X + star.Y * star.Y) * state.Scale;
  const double psi = PolarAngle(star.X, star.Y) + phi;
  // Inclination shrinks only v, after the turn: X 3, Y 4, Scale 2, phi 0 and CosInclination 0.5
  // give about (6, 4).
  const double u = r * std::cos(psi);
  const double v = r * std::sin(psi);
  return {u, state.CosInclination * v};
}

namespace {
// The factors are 1 because the offsets already contain Scale and CosInclination.
ScreenPoint ToScreen(Offsets offsets) { return MapToScreen(1.0, 1.0, offsets.x, offsets.y); }
}  // namespace

void PlotDifferentialStars(const GalaxyState& state, double f, Raster& canvas) {
  int j = 1;
  do {
    PlotStar(canvas, state.StarColor, ToScreen(DifferentialOffsets(state, j, f)),
             state.Stars[j].Kind);
  } while (j++ < state.StarCount);
}

void PlotRigidStars(const GalaxyState& state, double phi, Raster& canvas) {
  // Unlike the loop above, this plots nothing when StarCount is 0.
  for (int j = 1; j <= state.StarCount; ++j)
    PlotStar(canvas, state.StarColor, ToScreen(RigidOffsets(state, j, phi)), state.Stars[j].Kind);
}

}  // namespace formula
