#pragma once

#include <array>
#include <cstdint>

#include "model/aidsstate.h"
#include "model/base/raster.h"
#include "model/base/screenpoint.h"
#include "model/base/tcolor.h"
#include "model/galaxy/law.h"
#include "model/galaxy/rotationlaws.h"
#include "model/galaxystate.h"
#include "model/observe/armpitch.h"
#include "model/windowhost.h"

namespace sternwirbel {

class FrameGlyphs;

// The ellipse (1..100) a star record lies on.
int EllipseOf(const TStar& star);

// Record j's place in the frame at motion in the disc's plane, before the inclination, in kpc:
// on its ellipse (turned as a precessing frame turns it), turned with the rigid disc, or its
// wave star's.
PlanePoint PlaneKpcAt(const GalaxyState& state, int j, const FrameMotion& motion);
// The same with the precessing frame's share of the star's ellipse given, for a caller that
// places many stars. REQUIRES: patternShare is KinematicPatternShare(DifferentialLawOf(state),
// EllipseOf(star)) when motion.Precessing() (else it is not read).
PlanePoint PlaneKpcAt(const GalaxyState& state, int j, const FrameMotion& motion,
                      double patternShare);

// Colour of a trail point k frames old (1..kTrailLength): the mark colour fading to black.
TColor TrailColor(int age);

// The ellipse of the spoke's mark m (0..kMaxMarks - 1), innermost first: from ellipse
// kInnermostSpokeEllipse to the rim in steps as even as whole ellipses allow (2 or 3).
constexpr int SpokeEllipse(int m) {
  constexpr int kSpan = kEllipseCount - TeachingAids::kInnermostSpokeEllipse;
  constexpr int kGaps = TeachingAids::kMaxMarks - 1;
  return TeachingAids::kInnermostSpokeEllipse + (2 * m * kSpan + kGaps) / (2 * kGaps);
}
// The mark m whose ellipse that is (SpokeEllipse(m) == ellipse), or -1 for an ellipse without.
constexpr int SpokeMarkOf(int ellipse) {
  constexpr int kSpan = kEllipseCount - TeachingAids::kInnermostSpokeEllipse;
  constexpr int kGaps = TeachingAids::kMaxMarks - 1;
  if (ellipse < TeachingAids::kInnermostSpokeEllipse) return -1;
  const int m =
      (2 * (ellipse - TeachingAids::kInnermostSpokeEllipse) * kGaps + kSpan) / (2 * kSpan);
  return m < TeachingAids::kMaxMarks && SpokeEllipse(m) == ellipse ? m : -1;
}

// Chooses the spoke in direction degrees (taken modulo 360): on each of the SpokeEllipse ellipses,
// the star whose place in the frame on show (state.Aids.Motion, before the inclination) lies
// nearest in angle to that direction. Clears the trails.
void MarkSpoke(GalaxyState& state, int degrees);
// No marked stars any more.
void ClearSpoke(GalaxyState& state);
// Chooses the marks anew for a new galaxy if a spoke is set and the table changed since.
void RefreshSpoke(GalaxyState& state);

// The direction in whole degrees (0..359, counter-clockwise from the right) of a pixel of the
// drawing area seen from its centre, the inclination undone; kNoSpoke at the centre itself.
int SpokeDegreesAt(const GalaxyState& state, ScreenPoint at);

// A run of the law begins, or the still view (no law) is redrawn: the motion of the frame to
// come; trails restart.
void BeginMotion(GalaxyState& state, std::optional<Law> law);
// Adds the marked stars, in the mark colour at the places and with the glyphs the frame gives
// their records, and their trails, to a frame composed at motion. REQUIRES: Marking().
void PlotMarks(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs);

// Composes the frame on show again, with the marks as they are now: the running (or paused)
// run's frame at its motion, or the generated galaxy; nothing when neither is on show.
void RedrawFrameOnShow(GalaxyState& state, WindowHost& host);

// Turns since the run began of the outermost and the innermost marked star (without marks,
// of the outermost and innermost record), at the motion of the last frame. 0 for a still view.
struct TurnCount {
  double outer = 0;
  double inner = 0;
};
TurnCount TurnsSinceStart(const GalaxyState& state);
// The time since the run began, in millions of years of the astronomer's reading
// (physicalunits.h), at a motion: its elapsed value f or its turn in radians; 0 for a still
// view.
double ElapsedMyr(const FrameMotion& motion);

// The law whose rotation curve the diagram shows: that of the last run, or the flat one.
Law CurrentCurveLaw(const GalaxyState& state);

// What the aids add to a frame composed at motion whose stars are plotted: the marks, the
// Doppler colours and the slit, each as the aids show them, and for a run's frame the arms'
// pitch when its history is due a sample (SampleArmPitch). REQUIRES: Aids.Shown.
void PlotAids(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs);

// After the stars of a frame composed at motion are plotted: the motion is kept for the clock,
// and the aids add what they show. The one cost on the frame path with the aids off is the
// flag's test.
inline void AfterStarsPlotted(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs) {
  state.Aids.Motion = motion;
  if (state.Aids.Shown) [[unlikely]]
    PlotAids(state, motion, glyphs);
}

}  // namespace sternwirbel
