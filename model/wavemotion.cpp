/*
 * Sets up, times and draws the driven density wave kept in the galaxy state. StartWave sets the
 * field through SetWaveField and then refills the stars; the plotting functions and the two
 * lookups read what was left there, so they come after it. Radii go into the wave in kpc, and ring
 * radii are turned back into model lengths for the screen.
 */
#include "model/wavemotion.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/animation.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/frame/waveframe.h"
#include "model/galaxy/epicycles.h"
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
  SetWaveField(state, law);
  // Nothing is allocated inside a frame: the records' radii go into the wave's own places.
  state.Wave.Clear();
  // Records past the wave's capacity get no wave star; WavePlace and WavePoint test for them.
  const int count = std::min(state.StarCount, DensityWave::kCapacity);
  for (int j = 1; j <= count; ++j)
    state.Wave.AddStar(state.Stars[j].A * units::kKpcPerModelLength, 0, 0, 0, state.Stars[j].Kind);
  state.Wave.SpreadSmooth(state.Random);
}

void SetWaveField(GalaxyState& state, Law law) {
  state.Wave.SetField(CurveOf(law), SpiralOf(state.Aids));
  const Resonances radii = ResonancesOf(CurveOf(law), state.Aids.PatternSpeed, DiscRadiusKpc());
  // Resetting the count is enough: old entries past it stay in the arrays, but PlotWaveRings does
  // not read them.
  state.WaveRingCount = 0;
  const auto add = [&state](const std::vector<double>& list, bool corotation) {
    for (const double r : list) {
      if (state.WaveRingCount == GalaxyState::kMaxWaveRings) return;
      const auto k = static_cast<std::size_t>(state.WaveRingCount++);
      state.WaveRingKpc[k] = r;
      state.WaveRingIsCorotation[k] = corotation;
    }
  };
  // The order decides what is kept: once kMaxWaveRings radii are stored the rest are dropped, the
  // outer Lindblad ones first.
  add(radii.corotation, true);
  add(radii.innerLindblad, false);
  add(radii.outerLindblad, false);
}

void PlotWaveRings(const GalaxyState& state, FrameGlyphs& glyphs) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  for (int k = 0; k < state.WaveRingCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const double r = state.WaveRingKpc[i] / units::kKpcPerModelLength;
    const TColor colour = state.WaveRingIsCorotation[i] ? kCorotationColour : kLindbladColour;
    for (int dot = 0; dot < kRingDots; ++dot) {
      const double angle = kTwoPi * dot / kRingDots;
      glyphs.AddMark(MapToScreen(state, r * std::cos(angle), r * std::sin(angle)), 0, colour);
    }
  }
}

double FrameMyr(const GalaxyState& state, Law law) {
  // At speed 100 the disc turns 100 x 0.0002 = 0.02 radians a frame.
  if (law == Law::Rigid) return state.Speed * kRigidTurnPerSpeedUnit * units::kMyrPerRigidRadian;
  return state.Speed / kFramesPerSpeedUnit * units::kMyrPerElapsed;
}

void PlotWaveStars(GalaxyState& state, FrameGlyphs& glyphs, bool coloured,
                   const SightScale* scale) {
  PlotWaveFrame(state.Wave, state.Scale, state.CosInclination, glyphs);
  // Leaves before scale is read, as it may be null here.
  if (!coloured) return;
  const double sinInclination = SinInclination(state);
  for (int k = 0; k < state.Wave.Count(); ++k) {
    // Entry k belongs to wave star k, counted from 0.
    state.Sight.ColourEntries[static_cast<std::size_t>(k)] =
        ColourEntry(*scale, state.Wave.VyKmPerSecond(k) * sinInclination);
  }
}

void SlitOfWave(const GalaxyState& state, const SightScale& scale, const FrameGlyphs& glyphs,
                FrameSight& sight) {
  const double sinInclination = SinInclination(state);
  // Glyph numbers serve as wave star numbers, so glyphs must hold the stars from index 0 in the
  // wave's order.
  glyphs.ForGlyphsInRows(0, state.Wave.Count(), scale.slitTop, scale.slitBottom, [&](int k) {
    sight.AddSlitPoint(state.Wave.X(k), state.Wave.VyKmPerSecond(k) * sinInclination);
  });
}

PlanePoint WavePlace(const GalaxyState& state, int j) {
  if (j < 1 || j > state.Wave.Count()) return {};
  return {state.Wave.X(j - 1), state.Wave.Y(j - 1)};
}

ScreenPoint WavePoint(const GalaxyState& state, int j) {
  // A record without a wave star gets the screen's centre; WavePlace gives a default place
  // instead.
  if (j < 1 || j > state.Wave.Count()) return {ScreenCentre, ScreenCentre};
  return WaveStarPixel(state.Wave, j - 1, state.Scale, state.CosInclination);
}

}  // namespace sternwirbel
