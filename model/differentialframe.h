#pragma once

#include "model/galaxystate.h"

namespace sternwirbel {

// Plots every star of the differential rotation at elapsed value f (radians per unit of
// angular speed) onto canvas: star j at theta = Phase + f x omega on its own ellipse, omega
// weighted by DarkWeight and NoDarkWeight. Record 1 is plotted even when StarCount is 0.
void PlotDifferentialStars(const GalaxyState& state, double f, Raster& canvas);

}  // namespace sternwirbel
