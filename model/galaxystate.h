#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/aidsstate.h"
#include "model/base/randomsource.h"
#include "model/base/raster.h"
#include "model/base/screenpoint.h"
#include "model/base/tcolor.h"
#include "model/frame/framecache.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/framesight.h"
#include "model/galaxy/densitywave.h"
#include "model/galaxy/law.h"
#include "model/galaxy/startable.h"

namespace sternwirbel {

// Everything the handlers share: the star table, the model's parameters and flags and the
// off-screen frame. One instance lives for the whole program; only the GUI thread touches it.
// It is large (the table alone is 960 KB): keep it on the heap.
struct GalaxyState {
  StarTable Stars;
  std::int32_t StarCount = 0;  // records 1..StarCount are the current galaxy
  // Changes before the table is rewritten (a generation), so that copies of it know they are
  // out of date. Code that writes records elsewhere must change it too.
  std::uint64_t StarTableVersion = 0;

  double Scale = 0;               // pixels per model unit
  double CosInclination = 0;      // foreshortening of model y
  std::int32_t Speed = 0;         // 0..200, steps of the motion per frame
  std::int32_t DarkWeight = 0;    // weights of the two angular speeds in the
  std::int32_t NoDarkWeight = 0;  // differential law: (1, 0) or (0, 1)
  double DensityFactor = 0;       // stars per ellipse relative to the ellipse's size
  TColor StarColor = 0;           // pixel glyphs
  TColor PenColor = 0;            // axes and box glyphs

  bool StopRequested = false;  // every running loop ends at its next stop check
  bool Paused = false;         // a running loop waits after showing its current frame
  bool StillView = false;      // the generated galaxy is on display: inclination redraws it
  // "Schritt": a paused loop shows one more frame and waits again. Cleared when a run begins.
  bool StepRequested = false;

  // The teaching aids, all off unless the user opens them.
  TeachingAids Aids;

  // The black picture every frame starts from, and the frame being composed. FrameBitmap's
  // pixels trade places with the drawing area's canvas when a frame is shown (ComposeFrame).
  Raster Background{kDrawingAreaSize, kDrawingAreaSize};
  Raster FrameBitmap{kDrawingAreaSize, kDrawingAreaSize};
  // The glyphs of the last two composed frames: one is on show, the other in FrameBitmap as
  // long as nothing else drew there. They make FrameBitmap black again for the next frame.
  std::array<FrameGlyphs, 2> RecentFrames;

  RandomSource Random;

  // Precomputed by each animation run from the star table.
  FrameCache Frames;
  // The driven density wave's stars, while a run shows them (wavemotion.h), and the radii of
  // its pattern's corotation and Lindblad resonances in kpc, drawn with its frames.
  DensityWave Wave;
  static constexpr int kMaxWaveRings = 4;
  std::array<double, kMaxWaveRings> WaveRingKpc{};
  std::array<bool, kMaxWaveRings> WaveRingIsCorotation{};
  int WaveRingCount = 0;
  // What the last frame showed along the line of sight, while the aids observe it.
  FrameSight Sight;

  // Bookkeeping of the animations (see animation.h): start handlers in progress, each of which
  // may hold a running loop nested inside an older one, and a start beyond the nesting bound
  // that the newest loop takes over at its next stop check.
  int AnimationStarts = 0;
  std::optional<Law> PendingStart;
  // Loops inside RunDifferentialRotation or RunRigidRotation now, and frames composed by a
  // loop that was not the newest: a self-check that must stay 0, since older loops are
  // suspended beneath the newest one.
  int RunningLoops = 0;
  long FramesByOlderLoops = 0;
};

// Start values of the parameters and flags, with the positions of the inclination scroll bar
// (degrees) and the speed scroll bar. Seeds the random source from the clock. The star table
// and StarCount keep their values, and StopRequested its start value false.
void InitializeGalaxyState(GalaxyState& state, int inclinationDegrees, int speed);

// What the frame path reads of the state.
inline LawWeights WeightsOf(const GalaxyState& state) {
  return {state.DarkWeight, state.NoDarkWeight};
}
// A star's angular speed under the state's weights (AngularSpeed in framesight.h).
inline double AngularSpeed(const GalaxyState& state, const TStar& star) {
  return AngularSpeed(WeightsOf(state), star.OmegaDark, star.OmegaNoDark);
}
// The differential law the weights name: (1, 0) the flat curve, (0, 1) the declining one.
inline Law DifferentialLawOf(const GalaxyState& state) {
  return state.DarkWeight != 0 ? Law::WithDarkMatter : Law::WithoutDarkMatter;
}
inline StarsInView ViewOf(const GalaxyState& state) {
  return {state.Stars, state.StarCount,      state.StarTableVersion,
          state.Scale, state.CosInclination, WeightsOf(state)};
}

// The pixel of the model point (x, y) at the state's scale and inclination.
inline ScreenPoint MapToScreen(const GalaxyState& state, double x, double y) {
  return MapToScreen(state.Scale, state.CosInclination, x, y);
}

}  // namespace sternwirbel
