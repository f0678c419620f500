#include "model/wavemotion.h"

#include <array>

#include "model/animation.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/frame/waveframe.h"
#include "model/galaxy/physicalunits.h"
#include "model/galaxystate.h"
#include "model/lineofsight.h"

namespace sternwirbel {

namespace {

constexpr double kPercent = 100.0;

}  // namespace

SpiralParameters SpiralOf(const TeachingAids& aids) {
  return {static_cast<double>(aids.PatternSpeed), aids.ForcePercent / kPercent,
          static_cast<double>(aids.PitchDegrees)};
}

void StartWave(GalaxyState& state, Law law) {
  // Static: a wave is started inside a frame, where nothing is allocated.
  static std::array<double, DensityWave::kCapacity> radii;
  static std::array<std::int32_t, DensityWave::kCapacity> kinds;
  const int count = std::min(state.StarCount, DensityWave::kCapacity);
  for (int j = 1; j <= count; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    radii[k] = state.Stars[j].A * units::kKpcPerModelLength;
    kinds[k] = state.Stars[j].Kind;
  }
  const auto used = static_cast<std::size_t>(std::max(count, 0));
  state.Wave.SetField(CurveOf(law), SpiralOf(state.Aids));
  state.Wave.StartSmooth(std::span(radii.data(), used), state.Random,
                         std::span(kinds.data(), used));
}

double FrameMyr(const GalaxyState& state, Law law) {
  if (law == Law::Rigid) return state.Speed * kRigidTurnPerSpeedUnit * units::kMyrPerRigidRadian;
  return state.Speed / kFramesPerSpeedUnit * units::kMyrPerElapsed;
}

void PlotWaveStars(GalaxyState& state, FrameGlyphs& glyphs, bool coloured,
                   const SightScale* scale) {
  PlotWaveFrame(state.Wave, state.Scale, state.CosInclination, glyphs);
  if (!coloured) return;
  const double sinInclination = SinInclination(state);
  for (int k = 0; k < state.Wave.Count(); ++k) {
    state.Sight.ColourEntries[static_cast<std::size_t>(k)] =
        ColourEntry(*scale, state.Wave.VyKmPerSecond(k) * sinInclination);
  }
}

void SlitOfWave(const GalaxyState& state, const SightScale& scale, const FrameGlyphs& glyphs,
                FrameSight& sight) {
  const double sinInclination = SinInclination(state);
  glyphs.ForGlyphsInRows(0, state.Wave.Count(), scale.slitTop, scale.slitBottom, [&](int k) {
    sight.AddSlitPoint(state.Wave.X(k), state.Wave.VyKmPerSecond(k) * sinInclination);
  });
}

PlanePoint WavePlace(const GalaxyState& state, int j) {
  if (j < 1 || j > state.Wave.Count()) return {};
  return {state.Wave.X(j - 1), state.Wave.Y(j - 1)};
}

ScreenPoint WavePoint(const GalaxyState& state, int j) {
  if (j < 1 || j > state.Wave.Count()) return {ScreenCentre, ScreenCentre};
  return WaveStarPixel(state.Wave, j - 1, state.Scale, state.CosInclination);
}

}  // namespace sternwirbel
