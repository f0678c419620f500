#pragma once

#include "model/galaxystate.h"
#include "model/windowhost.h"

namespace sternwirbel {

inline constexpr int kMaxInclinationDegrees = 80;

// cos(degrees x pi / 180): the foreshortening of model y at an inclination in whole degrees.
double CosInclinationFor(int degrees);

// A new inclination in whole degrees: sets CosInclination and, while the generated galaxy is
// on display (StillView), redraws it at once through FrameBitmap from the generation-time
// positions, without the axes. Running animations pick the new value up at their next frame.
// Changes no flag and no star record.
void ApplyInclination(GalaxyState& state, WindowHost& host, int degrees);

}  // namespace sternwirbel
