#pragma once

#include <memory>

#include "fakehost.h"
#include "model/galaxystate.h"
#include "model/generation.h"

// A model state as start-up leaves it, with a fixed seed, and a generation as the window does
// it (flags, the area repainted black, then the galaxy).
struct GalaxyFixture {
  explicit GalaxyFixture(std::uint64_t seed = 1) {
    sternwirbel::InitializeGalaxyState(*state, 0, 40);
    state->Random.Seed(seed);
  }

  void Generate(int sharpnessPosition = 26) {
    sternwirbel::BeginGeneration(*state);
    host.RefreshPaintBox();
    sternwirbel::GenerateGalaxy(*state, host, sharpnessPosition);
  }

  std::unique_ptr<sternwirbel::GalaxyState> state = std::make_unique<sternwirbel::GalaxyState>();
  FakeHost host;
};
