/*
 * Advances each star along its own tilted ellipse and hands the resulting screen point to
 * PlotStar, one record at a time.
 */
#include "model/differentialframe.h"

#include <cmath>

#include "model/mapping.h"

namespace sternwirbel {

void PlotDifferentialStars(const GalaxyState& state, double f, Raster& canvas) {
  const double darkWeight = state.DarkWeight;
  const double noDarkWeight = state.NoDarkWeight;
  // The test compares j before raising it, so StarCount 3 plots records 1, 2 and 3.
  int j = 1;
  do {
    const TStar& star = state.Stars[j];
    const double omega = darkWeight * star.OmegaDark + noDarkWeight * star.OmegaNoDark;
    const double theta = star.Phase + f * omega;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double x = star.A * c * star.CosTilt - star.B * s * star.SinTilt;
    const double y = star.A * c * star.SinTilt + star.B * s * star.CosTilt;
    PlotStar(canvas, state.StarColor, MapToScreen(state, x, y), star.Kind);
  } while (j++ < state.StarCount);
}

}  // namespace sternwirbel
