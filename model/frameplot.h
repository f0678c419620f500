#pragma once

#include "model/aidsstate.h"

namespace sternwirbel {

struct GalaxyState;
class FrameGlyphs;

// Plots the stars of the frame at motion, a run's from the frame path's FrameCache and the
// generated galaxy's from its records, with what the teaching aids add: the Doppler colours,
// taken in the plot's own pass while they are shown, then AfterStarsPlotted. With the aids off
// it is the plot and the flags' tests. REQUIRES: for a run's motion, the FrameCache prepared
// for it, as a run does.
void PlotFrame(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs);

}  // namespace sternwirbel
