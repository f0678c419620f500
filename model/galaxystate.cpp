/*
 * Sets the start values that generation and frames later read from the shared state, with the flat
 * law chosen by the weights (1, 0).
 */
#include "model/galaxystate.h"

#include "model/generation.h"
#include "model/inclinationview.h"

namespace sternwirbel {

namespace {
constexpr double kPixelsPerModelUnit = 0.83;
constexpr TColor kStarColor = clWhite;
constexpr TColor kPenColor = 0x8C8C8C;  // grey 140, 140, 140
}  // namespace

void InitializeGalaxyState(GalaxyState& state, int inclinationDegrees, int speed) {
  state.Random.SeedFromClock();
  state.Paused = false;
  state.StillView = false;
  state.StarColor = kStarColor;
  state.PenColor = kPenColor;
  state.Scale = kPixelsPerModelUnit;
  state.DarkWeight = 1;
  state.NoDarkWeight = 0;
  state.DensityFactor = kStartDensityRow.DensityFactor;
  state.CosInclination = CosInclinationFor(inclinationDegrees);
  state.Speed = speed;
  // The bitmap is given the state's pen colour, so this has to follow the assignment of PenColor
  // above.
  state.FrameBitmap.SetPenColor(state.PenColor);
}

}  // namespace sternwirbel
