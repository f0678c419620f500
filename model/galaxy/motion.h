#pragma once

#include <optional>

#include "model/galaxy/law.h"

namespace sternwirbel {

// What a frame depicts: the generated galaxy (no law), or a frame of a run of the law with the
// elapsed value f (a differential law) or the turn phi in radians (the rigid disc). A run
// begins at 0. A differential frame turns its stars by the state's weights (DarkWeight,
// NoDarkWeight), which name the same law as the run's except while a start beyond the nesting
// bound waits for the running loop to take it over (animation.h).
//
// How a run's arms move: on the model's fixed ellipses; on ellipses that precess, Lindblad's
// kinematic wave (FrameCache::PlotPrecessing, differential laws only); or as a driven density
// wave, a smooth disc's stars answering a rotating spiral (DensityWave), whose frame shows the
// wave's stars at the run's model time.
enum class ArmMotion { Fixed, Precessing, DensityWave };

struct FrameMotion {
  std::optional<Law> law;
  double elapsed = 0;  // f or phi
  ArmMotion arms = ArmMotion::Fixed;

  bool Still() const { return !law; }
  bool Differential() const { return law && IsDifferential(*law); }
  bool Rigid() const { return law == Law::Rigid; }
  bool Precessing() const { return Differential() && arms == ArmMotion::Precessing; }
  bool Wave() const { return law && arms == ArmMotion::DensityWave; }
};

}  // namespace sternwirbel
