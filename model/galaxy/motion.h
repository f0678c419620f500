#pragma once

#include <optional>

#include "model/galaxy/law.h"

namespace sternwirbel {

// What a frame depicts: the generated galaxy (no law), or a frame of a run of the law with the
// elapsed value f (a differential law) or the turn phi in radians (the rigid disc). A run
// begins at 0. A differential frame turns its stars by the state's weights (DarkWeight,
// NoDarkWeight), which name the same law as the run's except while a start beyond the nesting
// bound waits for the running loop to take it over (animation.h). A precessing differential
// frame turns each ellipse too, as Lindblad's kinematic wave (FrameCache::PlotPrecessing).
struct FrameMotion {
  std::optional<Law> law;
  double elapsed = 0;  // f or phi
  bool precessing = false;

  bool Still() const { return !law; }
  bool Differential() const { return law && IsDifferential(*law); }
  bool Rigid() const { return law == Law::Rigid; }
};

}  // namespace sternwirbel
