#pragma once

#include "model/galaxystate.h"

namespace sternwirbel {

// Plots every star of the rigid disc turned by phi radians onto canvas: each generation point
// (X, Y) turned about the centre, foreshortened by CosInclination. None when StarCount is 0.
void PlotRigidStars(const GalaxyState& state, double phi, Raster& canvas);

}  // namespace sternwirbel
