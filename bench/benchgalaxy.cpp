#include "benchgalaxy.h"

#include "model/generation.h"
#include "model/inclinationview.h"

using namespace sternwirbel;

std::unique_ptr<GalaxyState> MakeBenchGalaxy(int expectedStars) {
  auto state = std::make_unique<GalaxyState>();
  InitializeGalaxyState(*state, 0, 40);
  state->Random.Seed(2026);
  state->DensityFactor = DensityRowFor(expectedStars / 1000 - 3)->DensityFactor;
  NullHost host;
  BeginGeneration(*state);
  GenerateGalaxy(*state, host, 26);
  state->CosInclination = CosInclinationFor(30);
  state->Frames.Prepare(ViewOf(*state));
  return state;
}
