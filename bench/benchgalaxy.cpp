/*
 * Makes the fixtures the benchmarks time, from fixed seeds: a generated galaxy, and a density wave
 * started from that galaxy's radii and kinds.
 */
#include "benchgalaxy.h"

#include <vector>

#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/generation.h"
#include "model/inclinationview.h"

using namespace sternwirbel;

std::unique_ptr<GalaxyState> MakeBenchGalaxy(int expectedStars) {
  auto state = std::make_unique<GalaxyState>();
  InitializeGalaxyState(*state, 0, 40);
  state->Random.Seed(2026);
  // Positions count from 1 in steps of 1000 stars: 4000 gives 1, 7000 gives 4, 11000 gives 8.
  state->DensityFactor = DensityRowFor(expectedStars / 1000 - 3)->DensityFactor;
  NullHost host;
  BeginGeneration(*state);
  GenerateGalaxy(*state, host, 26);
  // Set after the generation, which tilts the disc back to 0, and before Prepare, which reads the
  // finished galaxy.
  state->CosInclination = CosInclinationFor(30);
  state->Frames.Prepare(ViewOf(*state));
  return state;
}

std::unique_ptr<DensityWave> MakeSettledWave(const GalaxyState& galaxy) {
  auto wave = std::make_unique<DensityWave>();
  wave->SetField(CurveOf(Law::WithDarkMatter), SpiralParameters{});
  std::vector<double> radii;
  std::vector<std::int32_t> kinds;
  for (int j = 1; j <= galaxy.StarCount; ++j) {
    radii.push_back(galaxy.Stars[j].A * units::kKpcPerModelLength);
    kinds.push_back(galaxy.Stars[j].Kind);
  }
  RandomSource random;
  random.Seed(1);
  wave->StartSmooth(radii, random, kinds);
  wave->Advance(700);
  return wave;
}
