#include "model/pitchsampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/galaxystate.h"
#include "model/observe/armpitch.h"
#include "model/teachingaids.h"

namespace sternwirbel {

namespace {

// ArmPitchDegrees reads the rings within this of its radius, kpc: twelve of 0.25 kpc.
constexpr double kRingsReachKpc = 1.5;
// A record lies between its semi-minor and semi-major axis from the centre.
constexpr double kLeastRadiusShare = 0.8;

// The frame's stars that may lie in the measured rings, in kpc: the wave's all, the records'
// only those whose ellipse crosses the rings, which spares the others' sines and cosines.
std::vector<PlanePoint> RingStars(const GalaxyState& state, const FrameMotion& motion,
                                  double radiusKpc) {
  std::vector<PlanePoint> points;
  const double inner = (radiusKpc - kRingsReachKpc) / units::kKpcPerModelLength;
  const double outer = (radiusKpc + kRingsReachKpc) / units::kKpcPerModelLength;
  // The precessing frame's share of each ellipse, once per sample rather than once per star.
  std::array<double, kEllipseCount + 1> shares{};
  if (motion.Precessing() && !motion.Wave())
    for (int ellipse = 1; ellipse <= kEllipseCount; ++ellipse)
      shares[static_cast<std::size_t>(ellipse)] =
          KinematicPatternShare(DifferentialLawOf(state), ellipse);
  const int count = motion.Wave() ? std::min(state.StarCount, state.Wave.Count()) : state.StarCount;
  for (int j = 1; j <= count; ++j) {
    const TStar& star = state.Stars[j];
    if (!motion.Wave() && (star.A < inner || kLeastRadiusShare * star.A > outer)) continue;
    const auto ellipse = static_cast<std::size_t>(std::clamp(EllipseOf(star), 0, kEllipseCount));
    points.push_back(PlaneKpcAt(state, j, motion, shares[ellipse]));
  }
  return points;
}

}  // namespace

double RunMyr(const GalaxyState& state, const FrameMotion& motion) {
  return motion.Wave() ? state.Wave.TimeMyr() : ElapsedMyr(motion);
}

void SampleArmPitch(GalaxyState& state, const FrameMotion& motion) {
  TeachingAids& aids = state.Aids;
  PitchHistory& history = aids.Pitch;
  const double myr = RunMyr(state, motion);
  if (aids.LawHidden() || !history.Due(myr)) return;
  const double radius = history.RadiusKpc();
  PitchHistory::Sample sample{myr, ArmPitchDegrees(RingStars(state, motion, radius), radius), {}};
  if (aids.Marking()) {
    std::vector<PlanePoint> spoke;
    for (int m = 0; m < aids.MarkedCount; ++m)
      spoke.push_back(PlaneKpcAt(state, aids.Marked[static_cast<std::size_t>(m)], motion));
    sample.spoke = SpokePitchDegrees(spoke, radius);
  }
  history.Record(sample);
}

}  // namespace sternwirbel
