#include "model/lineofsight.h"

#include <algorithm>
#include <cmath>

#include "model/dopplercolours.h"
#include "model/frameglyphs.h"
#include "model/physicalunits.h"
#include "model/polarangle.h"

namespace sternwirbel {

namespace {

// The rigid disc's angular speed in km/s per kpc: the rim's 220 km/s at 15 kpc, the same turn
// a radian of which physicalunits.h gives in millions of years.
constexpr double kRigidKmPerSecondPerKpc =
    units::kMyrPerKpcPerKmPerSecond / units::kMyrPerRigidRadian;

double AngularSpeed(const GalaxyState& state, const TStar& star) {
  return static_cast<double>(state.DarkWeight) * star.OmegaDark +
         static_cast<double>(state.NoDarkWeight) * star.OmegaNoDark;
}

// Line-of-sight km/s per pixel per unit of the motion of in-plane vertical velocity.
double KmPerSecondPerPixelSpeed(const GalaxyState& state, FrameMotion::Kind kind) {
  const double perModelLength = kind == FrameMotion::Kind::Rigid
                                    ? units::kKpcPerModelLength * kRigidKmPerSecondPerKpc
                                    : units::kKmPerSecondPerModelSpeed;
  return perModelLength / state.Scale * SinInclination(state);
}

// The generated galaxy: records 1..StarCount at their generated places, moving as at the start
// of a differential run. Once per redraw, so the angle's sine and cosine are taken per star.
void ObserveStill(const GalaxyState& state, const SightScale& scale, FrameSight& sight) {
  const double perPixelSpeed = KmPerSecondPerPixelSpeed(state, FrameMotion::Kind::Still);
  ObserveStars(0, static_cast<std::size_t>(std::max(state.StarCount, 0)), perPixelSpeed, scale,
               sight, [&](std::size_t i) {
                 const TStar& star = state.Stars[static_cast<int>(i) + 1];
                 const double vy =
                     AngularSpeed(state, star) * (-star.A * std::sin(star.Phase) * star.SinTilt +
                                                  star.B * std::cos(star.Phase) * star.CosTilt);
                 return StarInSight{state.Scale * star.X, star.Y, state.Scale * vy};
               });
}

}  // namespace

double SinInclination(const GalaxyState& state) {
  const double c = state.CosInclination;
  return std::sqrt(std::max(0.0, 1.0 - c * c));
}

double LineOfSightSpeed(const GalaxyState& state, int j, const FrameMotion& motion) {
  const TStar& star = state.Stars[j];
  const double sinInclination = SinInclination(state);
  if (motion.kind == FrameMotion::Kind::Rigid) {
    // The disc's point turned by phi: x = r cos(psi + phi); its y moves at dy/dphi = x.
    const double r = std::sqrt(star.X * star.X + star.Y * star.Y);
    const double x = r * std::cos(PolarAngle(star.X, star.Y) + motion.elapsed);
    return x * units::kKpcPerModelLength * kRigidKmPerSecondPerKpc * sinInclination;
  }
  const double omega = AngularSpeed(state, star);
  const double f = motion.kind == FrameMotion::Kind::Differential ? motion.elapsed : 0.0;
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

void ObserveFrame(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs) {
  const TeachingAids& aids = state.Aids;
  FrameSight& sight = state.Sight;
  SightScale scale;
  scale.kmPerSecondPerPixelSpeed = KmPerSecondPerPixelSpeed(state, motion.kind);
  if (aids.Doppler) {
    scale.restColour = DopplerPalette(aids.Projector).data() + doppler::kSteps;
    scale.maxStep = doppler::kSteps;
    scale.stepsPerKmPerSecond = doppler::kStepsPerKmPerSecond;
  }
  const SlitRows rows = SlitRowsFor(aids.SlitWidth);
  if (aids.Slit) {
    scale.slitTop = rows.top;
    scale.slitBottom = rows.bottom;
    scale.kpcPerPixel = units::kKpcPerModelLength / state.Scale;
  }
  sight.SlitCount = 0;
  sight.SlitCollected = aids.Slit;
  sight.SinInclination = SinInclination(state);
  switch (motion.kind) {
    case FrameMotion::Kind::Differential:
      scale.rowFactor = state.CosInclination;
      state.Frames.ObserveDifferential(state, motion.elapsed, scale, sight);
      break;
    case FrameMotion::Kind::Rigid:
      scale.rowFactor = state.CosInclination;
      state.Frames.ObserveRigid(state, motion.elapsed, scale, sight);
      break;
    case FrameMotion::Kind::Still:
      scale.rowFactor = state.Scale * state.CosInclination;
      ObserveStill(state, scale, sight);
      break;
  }
  if (aids.Doppler) glyphs.ColourGlyphs(sight.Colours.data());
  if (aids.Slit) glyphs.LayBand(rows.top, rows.bottom, kSlitColour);
}

}  // namespace sternwirbel
