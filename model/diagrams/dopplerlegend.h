#pragma once

#include "model/base/raster.h"

namespace sternwirbel {

// The Doppler colours' legend: a colour bar over the whole scale, -250 to 250 km/s
// (dopplercolours.h), with its axis in km/s below, laid out by DiagramAxes over the whole
// raster. REQUIRES: at least 120 x 40 pixels.
void DrawDopplerLegend(Raster& legend, bool projector);

}  // namespace sternwirbel
