#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace sternwirbel {

// The arms' pitch at one radius over a run's model time, for its diagram: a sample every
// Interval() Myr, each with the arms' pitch measured from the stars (ArmPitchDegrees) and the
// marked spoke's (SpokePitchDegrees), in degrees, either of them missing where nothing could
// be measured. At most kMaxSamples are kept: when one more comes, every second sample is let
// go and the interval doubles, so that the whole run stays in view in bounded memory.
class PitchHistory {
 public:
  static constexpr double kSampleMyr = 10;
  static constexpr std::size_t kMaxSamples = 256;
  static constexpr double kDefaultRadiusKpc = 8.5;
  static constexpr double kMinRadiusKpc = 2;
  static constexpr double kMaxRadiusKpc = 14;

  struct Sample {
    double myr = 0;
    std::optional<double> arms;
    std::optional<double> spoke;
  };

  const std::vector<Sample>& Samples() const { return samples_; }
  double Interval() const { return interval_; }
  // The radius the pitch is measured at, kpc.
  double RadiusKpc() const { return radiusKpc_; }

  // Whether a sample at myr would be kept: the first one, one at least Interval() after the
  // last, or one before the last, which begins the history anew (a run's time went back).
  bool Due(double myr) const {
    return samples_.empty() || myr < samples_.back().myr || myr >= samples_.back().myr + interval_;
  }
  // Keeps the sample when it is Due; returns whether it did.
  bool Record(const Sample& sample);
  // No samples, the interval back to kSampleMyr: a run begins.
  void Clear();
  // The spoke's pitch dropped from every sample: its marks were chosen anew.
  void ClearSpoke();
  // Measures at another radius, kept within kMinRadiusKpc..kMaxRadiusKpc, from now on: Clear.
  void SetRadiusKpc(double kpc);

 private:
  std::vector<Sample> samples_;
  double interval_ = kSampleMyr;
  double radiusKpc_ = kDefaultRadiusKpc;
};

}  // namespace sternwirbel
