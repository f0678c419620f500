#pragma once

#include "model/aidsstate.h"

namespace sternwirbel {

struct GalaxyState;

// The arms' pitch measured from the stars of a run's frame, for the history in
// state.Aids.Pitch (pitchhistory.h).

// The model time of a run's frame in Myr: the density wave's own, else ElapsedMyr's.
double RunMyr(const GalaxyState& state, const FrameMotion& motion);

// When the history is due a sample at the frame's time: the arms' pitch at its radius from
// the frame's stars in the disc's plane (ArmPitchDegrees), and with a spoke marked, the
// spoke's from its marked stars, innermost first (SpokePitchDegrees). Neither while a mystery
// hides the law, whose winding they would tell. REQUIRES: a run's motion (not Still()).
void SampleArmPitch(GalaxyState& state, const FrameMotion& motion);

}  // namespace sternwirbel
