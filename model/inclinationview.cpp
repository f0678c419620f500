#include "model/inclinationview.h"

#include <cmath>
#include <numbers>

#include "model/composeframe.h"
#include "model/mapping.h"

namespace sternwirbel {

double CosInclinationFor(int degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

void ApplyInclination(GalaxyState& state, WindowHost& host, int degrees) {
  state.CosInclination = CosInclinationFor(degrees);
  if (!state.StillView) return;
  ComposeFrame(state, host, [&state](FrameGlyphs& glyphs) {
    for (int j = 1; j <= state.StarCount; ++j) {
      const TStar& star = state.Stars[j];
      glyphs.Add(MapToScreen(state, star.X, star.Y), star.Kind);
    }
  });
}

}  // namespace sternwirbel
