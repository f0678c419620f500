/*
 * Stores the cosine of a new inclination even when no redraw follows, and composes a frame at once
 * only while the still galaxy is on show.
 */
#include "model/inclinationview.h"

#include <cmath>
#include <numbers>

#include "model/composeframe.h"
#include "model/frameplot.h"
#include "model/teachingaids.h"

namespace sternwirbel {

double CosInclinationFor(int degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

void ApplyInclination(GalaxyState& state, WindowHost& host, int degrees) {
  state.CosInclination = CosInclinationFor(degrees);
  // The cosine is already set here.
  if (!state.StillView) return;
  BeginMotion(state, std::nullopt);
  ComposeFrame(state, host, [&state](FrameGlyphs& glyphs) { PlotFrame(state, {}, glyphs); });
}

}  // namespace sternwirbel
