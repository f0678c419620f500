/*
 * Turns the stars as one solid body: phi is added to each star's own polar angle while its radius
 * stays, so their relative positions hold.
 */
#include "model/rigidframe.h"

#include <cmath>

#include "model/mapping.h"
#include "model/polarangle.h"

namespace sternwirbel {

void PlotRigidStars(const GalaxyState& state, double phi, Raster& canvas) {
  for (int j = 1; j <= state.StarCount; ++j) {
    const TStar& star = state.Stars[j];
    const double r = std::sqrt(star.X * star.X + star.Y * star.Y) * state.Scale;
    const double psi = PolarAngle(star.X, star.Y) + phi;
    const double u = r * std::cos(psi);
    const double v = r * std::sin(psi);
    // v is subtracted because screen rows grow downward while model y grows upward.
    const ScreenPoint at{CheckedAdd(ScreenCentre, Round(u)),
                         CheckedSub(ScreenCentre, Round(state.CosInclination * v))};
    PlotStar(canvas, state.StarColor, at, star.Kind);
  }
}

}  // namespace sternwirbel
