/*
 * Keeps a run's pitch samples in rising time order within a fixed count, thinning them as the run
 * grows longer.
 */
#include "model/observe/pitchhistory.h"

#include <algorithm>

namespace sternwirbel {

bool PitchHistory::Record(const Sample& sample) {
  if (!Due(sample.myr)) return false;
  // Clearing comes first, so that a run whose time went back starts again at the 10 Myr interval.
  if (!samples_.empty() && sample.myr < samples_.back().myr) Clear();
  if (samples_.size() == kMaxSamples) {
    // The first sample stays, and with it the run's start.
    std::size_t kept = 0;
    // Works in place, as kept never passes k: 256 samples at 0, 10, ... 2550 Myr become 128 at 0,
    // 20, ... 2540, and 2560 follows on.
    for (std::size_t k = 0; k < samples_.size(); k += 2) samples_[kept++] = samples_[k];
    samples_.resize(kept);
    interval_ *= 2;
    if (sample.myr < samples_.back().myr + interval_) return false;
  }
  samples_.push_back(sample);
  return true;
}

void PitchHistory::Clear() {
  samples_.clear();
  interval_ = kSampleMyr;
}

void PitchHistory::ClearSpoke() {
  for (Sample& sample : samples_) sample.spoke.reset();
}

void PitchHistory::SetRadiusKpc(double kpc) {
  radiusKpc_ = std::clamp(kpc, kMinRadiusKpc, kMaxRadiusKpc);
  Clear();
}

}  // namespace sternwirbel
