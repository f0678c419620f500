#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/base/checkedmath.h"
#include "model/base/screenpoint.h"
#include "model/base/tcolor.h"
#include "model/galaxy/motion.h"
#include "model/galaxy/startable.h"

namespace sternwirbel {

// How a frame turns the stars' motion into what an observer measures (lineofsight.h prepares
// it from the state and the Doppler colours): the line-of-sight speed of a star in km/s is its
// in-plane vertical velocity in pixels per unit of the frame's motion (elapsed value f, or
// radian of the rigid turn), times the run's angular speed where the law has one, times
// kmPerSecondPerPixelSpeed.
struct SightScale {
  double kmPerSecondPerPixelSpeed = 0;  // sin(inclination) and the units folded in
  // The Doppler colours, or none: a palette of 2 maxStep + 1 colours, steps -maxStep..maxStep
  // from its first entry to its last.
  const Pixel* palette = nullptr;
  int maxStep = 0;
  double stepsPerKmPerSecond = 0;
  // The slit: rows slitTop..slitBottom-1 of the drawing area; empty for none.
  int slitTop = 0;
  int slitBottom = 0;
  double kpcPerPixel = 0;
  double rowFactor = 1;  // what MapToScreen multiplies the star's y by: its row is 300 - Round(y f)
};

// The differential law's weights of its two angular speeds (DarkWeight, NoDarkWeight).
struct LawWeights {
  std::int32_t dark;
  std::int32_t noDark;
  bool operator==(const LawWeights&) const = default;
};

// A star's angular speed under the running law: dark x omegaDark + noDark x omegaNoDark, in
// radians per unit of elapsed value.
inline double AngularSpeed(const LawWeights& weights, double omegaDark, double omegaNoDark) {
  return static_cast<double>(weights.dark) * omegaDark +
         static_cast<double>(weights.noDark) * omegaNoDark;
}

// A run's frame whose slit is collected only when it is asked for (CollectSlit in
// lineofsight.h): the slit's diagram is drawn a few times a second while frames come at the
// display's rate, so the stars are turned a second time only for the frames that are looked
// at. What the frame turned its stars with, the cache's preparation it was plotted from, and
// its glyph list's frame (FrameGlyphs::Frame): the list tells the stars in the slit's rows
// while it still holds the frame.
struct SlitFrame {
  FrameMotion motion;
  LawWeights weights{0, 0};
  std::uint64_t preparation = 0;
  SightScale scale;
  std::uint64_t glyphsFrame = 0;
};

// What the frame last composed showed along the line of sight. Filled on the frame path while
// the aids ask for it; fixed capacity, so nothing is allocated.
struct FrameSight {
  static constexpr int kCapacity = StarTable::kLastIndex;

  // The colour of every glyph of the frame, in plotting order, while Doppler colours are on: its
  // entry in ColourPalette, one byte a star for the frame path to write and read.
  std::array<std::uint8_t, kCapacity> ColourEntries;
  const Pixel* ColourPalette = nullptr;
  Pixel Colour(std::size_t k) const { return ColourPalette[ColourEntries[k]]; }

  // Every star of the frame that lies in the slit's rows, once collected (see SlitPending): its
  // place along the slit (kpc from the centre, negative left) and its line-of-sight speed
  // (km/s, negative towards the viewer).
  struct SlitPoint {
    float kpc;
    float kmPerSecond;
  };
  std::array<SlitPoint, kCapacity> Slit;
  int SlitCount = 0;
  // Whether Slit belongs to the frame on show: false until a frame is composed with the slit on.
  bool SlitCollected = false;
  // Whether Slit is still to be collected, from Pending.
  bool SlitPending = false;
  SlitFrame Pending;
  double SinInclination = 0;  // of that frame

  void AddSlitPoint(double kpc, double kmPerSecond) {
    if (SlitCount < kCapacity)
      Slit[static_cast<std::size_t>(SlitCount++)] = {static_cast<float>(kpc),
                                                     static_cast<float>(kmPerSecond)};
  }
};

// A star of a frame: its place in pixels from the centre before the inclination (x; y as the
// frame path maps it, see rowFactor) and its in-plane vertical velocity per unit of the motion.
struct StarInSight {
  double x;
  double y;
  double vy;
};

// The colour step of a line-of-sight speed in km/s: kmPerSecond x stepsPerKmPerSecond clamped
// to -maxStep..maxStep, not a number to -maxStep, then rounded to the nearest, halves to even.
// The bounds being whole, clamping before the rounding equals clamping after it. Branch-free:
// the frame path takes it for every star it colours. REQUIRES: maxStep >= 0.
inline int SpeedStep(double kmPerSecond, double stepsPerKmPerSecond, int maxStep) {
  const double bound = maxStep;
  // std::max(-bound, x) is -bound for x not a number.
  return Round(std::min(bound, std::max(-bound, kmPerSecond * stepsPerKmPerSecond)));
}

// The palette entry of a line-of-sight speed in km/s on scale's colours: its SpeedStep from
// the palette's first entry.
inline std::uint8_t ColourEntry(const SightScale& scale, double kmPerSecond) {
  return static_cast<std::uint8_t>(
      SpeedStep(kmPerSecond, scale.stepsPerKmPerSecond, scale.maxStep) + scale.maxStep);
}

}  // namespace sternwirbel
