#pragma once

#include "model/base/screenpoint.h"
#include "model/galaxy/densitywave.h"

namespace sternwirbel {

class FrameGlyphs;

// The pixel of wave star k (0-based) at scale and the inclination.
ScreenPoint WaveStarPixel(const DensityWave& wave, int k, double scale, double cosInclination);

// Plots the density wave's stars with their glyphs at scale (pixels per model unit) and the
// inclination, each at WaveStarPixel; four at a time with the processor's vector unit where
// it has one and vectorised allows (fourlanes.h), the same pixels either way.
void PlotWaveFrame(const DensityWave& wave, double scale, double cosInclination,
                   FrameGlyphs& glyphs, bool vectorised = true);

}  // namespace sternwirbel
