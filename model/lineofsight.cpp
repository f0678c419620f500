#include "model/lineofsight.h"

#include <algorithm>
#include <cmath>

#include "model/base/polarangle.h"
#include "model/frame/framecache.h"
#include "model/frame/frameglyphs.h"
#include "model/galaxy/physicalunits.h"
#include "model/observe/dopplercolours.h"
#include "model/wavemotion.h"

namespace sternwirbel {

namespace {

// The rigid disc's angular speed in km/s per kpc: the rim's 220 km/s at 15 kpc, the same turn
// a radian of which physicalunits.h gives in millions of years.
constexpr double kRigidKmPerSecondPerKpc =
    units::kMyrPerKpcPerKmPerSecond / units::kMyrPerRigidRadian;

// Line-of-sight km/s per pixel per unit of the motion of in-plane vertical velocity.
double KmPerSecondPerPixelSpeed(const GalaxyState& state, std::optional<Law> law) {
  const double perModelLength = law == Law::Rigid
                                    ? units::kKpcPerModelLength * kRigidKmPerSecondPerKpc
                                    : units::kKmPerSecondPerModelSpeed;
  return perModelLength / state.Scale * SinInclination(state);
}

// Stars first..end-1 (0-based, in plotting order), as star(i) gives them, into sight as scale
// asks, at a line-of-sight speed of vy x kmPerSecondPerPixelSpeed.
template <class Star>
void ObserveStars(std::size_t first, std::size_t end, double kmPerSecondPerPixelSpeed,
                  const SightScale& scale, FrameSight& sight, Star&& star) {
  const bool colouring = scale.palette != nullptr;
  const bool slit = scale.slitBottom > scale.slitTop;
  for (std::size_t i = first; i < end; ++i) {
    const StarInSight at = star(i);
    const double speed = at.vy * kmPerSecondPerPixelSpeed;
    if (colouring) sight.ColourEntries[i] = ColourEntry(scale, speed);
    if (slit) {
      const int row = ScreenCentre - Round(scale.rowFactor * at.y);
      if (row >= scale.slitTop && row < scale.slitBottom)
        sight.AddSlitPoint(at.x * scale.kpcPerPixel, speed);
    }
  }
}

// The generated galaxy: records 1..StarCount at their generated places, moving as at the start
// of a differential run. Once per redraw, so the angle's sine and cosine are taken per star.
void ObserveStill(const GalaxyState& state, const SightScale& scale, FrameSight& sight) {
  const double perPixelSpeed = KmPerSecondPerPixelSpeed(state, std::nullopt);
  ObserveStars(0, static_cast<std::size_t>(std::max(state.StarCount, 0)), perPixelSpeed, scale,
               sight, [&](std::size_t i) {
                 const TStar& star = state.Stars[static_cast<int>(i) + 1];
                 const double vy =
                     AngularSpeed(state, star) * (-star.A * std::sin(star.Phase) * star.SinTilt +
                                                  star.B * std::cos(star.Phase) * star.CosTilt);
                 return StarInSight{state.Scale * star.X, star.Y, state.Scale * vy};
               });
}

// The scale's speed and rows for a frame of the law (none: the still frame), without colours
// or slit.
SightScale MotionScale(const GalaxyState& state, std::optional<Law> law) {
  SightScale scale;
  scale.kmPerSecondPerPixelSpeed = KmPerSecondPerPixelSpeed(state, law);
  scale.rowFactor = !law ? state.Scale * state.CosInclination : state.CosInclination;
  return scale;
}

// A star's colour is noted as its palette entry, in a byte.
static_assert(doppler::kPaletteSize <= 256);

void AddColours(const GalaxyState& state, SightScale& scale) {
  scale.palette = DopplerPalette(state.Aids.Projector).data();
  scale.maxStep = doppler::kSteps;
  scale.stepsPerKmPerSecond = doppler::kStepsPerKmPerSecond;
}

void AddSlit(const GalaxyState& state, const SlitRows& rows, SightScale& scale) {
  scale.slitTop = rows.top;
  scale.slitBottom = rows.bottom;
  scale.kpcPerPixel = units::kKpcPerModelLength / state.Scale;
}

// The list of the frame path's that holds the frame, or none.
const FrameGlyphs* ListOfFrame(const GalaxyState& state, std::uint64_t frame) {
  for (const FrameGlyphs& glyphs : state.RecentFrames)
    if (frame != 0 && glyphs.Frame() == frame) return &glyphs;
  return nullptr;
}

}  // namespace

double SinInclination(const GalaxyState& state) {
  const double c = state.CosInclination;
  return std::sqrt(std::max(0.0, 1.0 - c * c));
}

double LineOfSightSpeed(const GalaxyState& state, int j, const FrameMotion& motion) {
  const TStar& star = state.Stars[j];
  const double sinInclination = SinInclination(state);
  if (motion.Rigid()) {
    // The disc's point turned by phi: x = r cos(psi + phi); its y moves at dy/dphi = x.
    const double r = std::sqrt(star.X * star.X + star.Y * star.Y);
    const double x = r * std::cos(PolarAngle(star.X, star.Y) + motion.elapsed);
    return x * units::kKpcPerModelLength * kRigidKmPerSecondPerKpc * sinInclination;
  }
  const double omega = AngularSpeed(state, star);
  const double f = motion.Differential() ? motion.elapsed : 0.0;
  // y = A cos t sin(tilt) + B sin t cos(tilt) at t = Phase + f omega moves at omega dy/dt.
  const double t = star.Phase + f * omega;
  const double vy =
      omega * (-star.A * std::sin(t) * star.SinTilt + star.B * std::cos(t) * star.CosTilt);
  return vy * units::kKmPerSecondPerModelSpeed * sinInclination;
}

SlitRows SlitRowsFor(int slitWidth) {
  const int width = std::clamp(slitWidth, TeachingAids::kMinSlitWidth, TeachingAids::kMaxSlitWidth);
  const int top = ScreenCentre - width / 2;
  return {top, top + width};
}

SightScale ColourScale(const GalaxyState& state, std::optional<Law> law) {
  SightScale scale = MotionScale(state, law);
  AddColours(state, scale);
  return scale;
}

void ObserveFrame(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs) {
  const TeachingAids& aids = state.Aids;
  FrameSight& sight = state.Sight;
  const bool still = motion.Still();
  sight.SlitCount = 0;
  sight.SlitCollected = aids.Slit;
  sight.SlitPending = false;
  sight.SinInclination = SinInclination(state);
  // A still frame, plotted once per redraw, is observed now from its records, in one pass;
  // a run's frame was coloured by its plot (PlotFrame).
  SightScale now = MotionScale(state, motion.law);
  if (aids.Doppler && still) AddColours(state, now);
  if (aids.Slit) {
    const SlitRows rows = SlitRowsFor(aids.SlitWidth);
    if (still) {
      AddSlit(state, rows, now);
    } else {
      SlitFrame& later = sight.Pending;
      later = {motion, WeightsOf(state), state.Frames.Preparation(), MotionScale(state, motion.law),
               glyphs.Frame()};
      AddSlit(state, rows, later.scale);
      sight.SlitPending = true;
    }
    glyphs.LayBand(rows.top, rows.bottom, kSlitColour);
  }
  if (still && (aids.Doppler || aids.Slit)) {
    ObserveStill(state, now, sight);
    if (aids.Doppler) {
      sight.ColourPalette = now.palette;
      glyphs.ColourGlyphs(sight.ColourEntries.data(), sight.ColourPalette);
    }
  }
}

void CollectSlit(GalaxyState& state) {
  FrameSight& sight = state.Sight;
  if (!sight.SlitPending) return;
  sight.SlitPending = false;
  sight.SlitCount = 0;
  const SlitFrame& frame = sight.Pending;
  // The frame can be turned again while the cache is still the one it was plotted from, and
  // its stars in the slit are told by its glyph list while the list still holds it. A frame
  // on show was composed last, so both hold until the next one, which notes itself.
  const FrameGlyphs* glyphs = ListOfFrame(state, frame.glyphsFrame);
  if (frame.preparation != state.Frames.Preparation() || glyphs == nullptr ||
      !glyphs->TellsRows(frame.scale.slitTop, frame.scale.slitBottom)) {
    sight.SlitCollected = false;
    return;
  }
  if (frame.motion.Rigid())
    state.Frames.SlitOfRigid(frame.motion.elapsed, frame.scale, *glyphs, sight);
  else if (frame.motion.Wave())
    SlitOfWave(state, frame.scale, *glyphs, sight);
  else if (frame.motion.Precessing())
    state.Frames.SlitOfPrecessing(frame.weights, frame.motion.elapsed, frame.scale, *glyphs, sight);
  else
    state.Frames.SlitOfDifferential(frame.weights, frame.motion.elapsed, frame.scale, *glyphs,
                                    sight);
}

}  // namespace sternwirbel
