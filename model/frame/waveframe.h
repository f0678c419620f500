#pragma once

#include "model/galaxy/densitywave.h"

namespace sternwirbel {

class FrameGlyphs;

// Plots the density wave's stars with their glyphs at scale (pixels per model unit) and the
// inclination, each at MapToScreen of its place in model units (physicalunits.h).
void PlotWaveFrame(const DensityWave& wave, double scale, double cosInclination,
                   FrameGlyphs& glyphs);

}  // namespace sternwirbel
