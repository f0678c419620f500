#pragma once

#include <functional>

#include "galaxyfixture.h"
#include "model/animation.h"
#include "model/frame/mapping.h"
#include "model/galaxy/law.h"
#include "support/model/formulaframes.h"

// Runs of the three laws as the teaching aids' tests drive them: the real animation loop on a
// fake host, ended after the frame a test wants to see.

// The laws by short names, for the tests' tables.
using sternwirbel::Law;
inline constexpr Law Dark = Law::WithDarkMatter;
inline constexpr Law NoDark = Law::WithoutDarkMatter;
inline constexpr Law Rigid = Law::Rigid;

// Starts the law and returns the drawing area as frame `frame` showed it; the run then ends.
// afterFrame(n), when given, runs after each frame n of the run is shown.
inline sternwirbel::Raster RunToFrame(GalaxyFixture& galaxy, Law law, int frame,
                                      const std::function<void(int)>& afterFrame = nullptr) {
  using namespace sternwirbel;
  Raster shown(kDrawingAreaSize, kDrawingAreaSize);
  const int start = galaxy.host.flushes;
  galaxy.host.onFlush = [&](int flush) {
    if (afterFrame) afterFrame(flush - start);
    if (flush - start != frame) return;
    shown.Draw(0, 0, galaxy.host.screen);
    galaxy.host.Post([&] { RequestEnd(*galaxy.state); });
  };
  if (law == Rigid)
    StartRigidRotation(*galaxy.state, galaxy.host);
  else
    StartDifferentialRotation(*galaxy.state, galaxy.host, law);
  galaxy.host.onFlush = nullptr;
  galaxy.state->StopRequested = false;
  return shown;
}

// The pixel of record j in frame n by the formulas as written.
inline sternwirbel::ScreenPoint FormulaPoint(const sternwirbel::GalaxyState& state, Law law, int j,
                                             int frame) {
  using namespace sternwirbel;
  const formula::Offsets offsets =
      law == Rigid
          ? formula::RigidOffsets(state, j, (frame - 1) * state.Speed * kRigidTurnPerSpeedUnit)
          : formula::DifferentialOffsets(state, j, ElapsedValue(state.Speed, frame));
  return {300 + Round(offsets.x), 300 - Round(offsets.y)};
}
