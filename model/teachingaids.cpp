/*
 * Chooses a spoke of marked stars, follows them through the frames with fading trails, and answers
 * questions about a run's motion, such as its turns, its time and its law. ChooseMarks picks the
 * stars by their angle in the disc's plane at Aids.Motion, so that motion has to be current before
 * a choice. PlotAids then runs for each frame composed with the aids shown: it observes the frame,
 * plots the marks and samples the pitch. Marked, MarkedCount, Trail and TrailFill belong together,
 * and a new choice resets the count and the fill.
 */
#include "model/teachingaids.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/base/polarangle.h"
#include "model/composeframe.h"
#include "model/frame/framecache.h"
#include "model/frame/frameglyphs.h"
#include "model/frameplot.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/physicalunits.h"
#include "model/galaxy/rotationlaws.h"
#include "model/galaxystate.h"
#include "model/lineofsight.h"
#include "model/pitchsampling.h"
#include "model/wavemotion.h"

namespace sternwirbel {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
// Trails are drawn as the box glyph.
constexpr std::int32_t kTrailGlyphKind = 0;

// Polar angle of record j in the frame at motion, before the inclination.
double AngleAt(const GalaxyState& state, int j, const FrameMotion& motion) {
  const PlanePoint place = PlaneKpcAt(state, j, motion);
  return PolarAngle(place.x, place.y);
}

double AngleBetween(double a, double b) { return std::fabs(AngleDifference(a, b)); }

// The pixel record j's glyph has in the frame at motion: the frame path's own point.
ScreenPoint DrawnPoint(const GalaxyState& state, int j, const FrameMotion& motion) {
  // The order matters: a precessing motion is also a differential one, as PlaneKpcAt's nesting
  // shows, so the more special case has to be tested first.
  if (motion.Wave()) return WavePoint(state, j);
  if (motion.Precessing()) return state.Frames.PrecessingPoint(ViewOf(state), j, motion.elapsed);
  if (motion.Differential())
    return state.Frames.DifferentialPoint(ViewOf(state), j, motion.elapsed);
  if (motion.Rigid()) return state.Frames.RigidPoint(ViewOf(state), j, motion.elapsed);
  return state.Frames.StillPoint(ViewOf(state), j);
}

// One pass over the table keeps, for each marked ellipse, the star nearest in angle to the spoke.
// The version is noted even when no spoke is set, so that RefreshSpoke does not choose again until
// the table changes.
void ChooseMarks(GalaxyState& state) {
  TeachingAids& aids = state.Aids;
  aids.MarkedCount = 0;
  aids.TrailFill = 0;
  aids.MarkedVersion = state.StarTableVersion;
  aids.Pitch.ClearSpoke();
  if (aids.SpokeDegrees == TeachingAids::kNoSpoke) return;
  const double direction = aids.SpokeDegrees * std::numbers::pi / 180.0;
  std::array<double, TeachingAids::kMaxMarks> nearest{};
  std::array<int, TeachingAids::kMaxMarks> chosen{};
  for (int j = 1; j <= state.StarCount; ++j) {
    const TStar& star = state.Stars[j];
    const int ellipse = EllipseOf(star);
    const int mark = SpokeMarkOf(ellipse);
    if (mark < 0) continue;
    const auto slot = static_cast<std::size_t>(mark);
    const double off = AngleBetween(AngleAt(state, j, aids.Motion), direction);
    // Records count from 1, so 0 means that no star was found yet; on a tie the earlier record
    // stays.
    if (chosen[slot] == 0 || off < nearest[slot]) {
      chosen[slot] = j;
      nearest[slot] = off;
    }
  }
  // Slots run from the innermost ellipse outward. Those without a star are skipped, so Marked has
  // no gaps but may hold fewer than kMaxMarks.
  for (const int j : chosen) {
    if (j != 0) aids.Marked[static_cast<std::size_t>(aids.MarkedCount++)] = j;
  }
}

}  // namespace

PlanePoint PlaneKpcAt(const GalaxyState& state, int j, const FrameMotion& motion) {
  // The share is worked out only where the overload below reads it; a wave or a frame that does
  // not precess passes 0.
  const double share =
      motion.Precessing() && !motion.Wave()
          ? KinematicPatternShare(DifferentialLawOf(state), EllipseOf(state.Stars[j]))
          : 0.0;
  return PlaneKpcAt(state, j, motion, share);
}

PlanePoint PlaneKpcAt(const GalaxyState& state, int j, const FrameMotion& motion,
                      double patternShare) {
  if (motion.Wave()) return WavePlace(state, j);
  const TStar& star = state.Stars[j];
  constexpr double kKpc = units::kKpcPerModelLength;
  if (motion.Differential()) {
    const double omega = AngularSpeed(state, star);
    // The precessing frame turns the ellipse by its share of omega and the star by the rest.
    const double ellipseTurn = motion.Precessing() ? omega * patternShare * motion.elapsed : 0.0;
    // The two turns add up to the star's whole omega * elapsed. With 2 radians in all and a share
    // of 0.25, the ellipse turns by 0.5 and the star moves on along it by 1.5.
    const double t = star.Phase + motion.elapsed * omega - ellipseTurn;
    const double x = star.A * std::cos(t) * star.CosTilt - star.B * std::sin(t) * star.SinTilt;
    const double y = star.A * std::cos(t) * star.SinTilt + star.B * std::sin(t) * star.CosTilt;
    if (!motion.Precessing()) return {x * kKpc, y * kKpc};
    const double c = std::cos(ellipseTurn);
    const double s = std::sin(ellipseTurn);
    return {(x * c - y * s) * kKpc, (x * s + y * c) * kKpc};
  }
  if (motion.Rigid()) {
    const double c = std::cos(motion.elapsed);
    const double s = std::sin(motion.elapsed);
    return {(star.X * c - star.Y * s) * kKpc, (star.X * s + star.Y * c) * kKpc};
  }
  return {star.X * kKpc, star.Y * kKpc};
}

int EllipseOf(const TStar& star) {
  // The semi-major axis is 3.8 i + k with a band k in 0..3, so a / 3.8 lies in [i, i + 0.8).
  return static_cast<int>(std::floor(star.A / InnerSemiMajorAxis(1) + 0.1));
}

TColor TrailColor(int age) {
  // The newest point keeps kTrailLength parts of kTrailLength + 1 and the oldest keeps one part,
  // so the fade stops short of 0.
  const int keep = TeachingAids::kTrailLength + 1 - std::clamp(age, 1, TeachingAids::kTrailLength);
  auto fade = [&](int shift) {
    const auto channel = static_cast<int>((kMarkColor >> shift) & 0xFFu);
    return static_cast<TColor>(channel * keep / (TeachingAids::kTrailLength + 1)) << shift;
  };
  return fade(0) | fade(8) | fade(16);
}

void MarkSpoke(GalaxyState& state, int degrees) {
  // The remainder of a negative number is negative in C++, hence the second step: -30 becomes 330.
  state.Aids.SpokeDegrees = ((degrees % 360) + 360) % 360;
  ChooseMarks(state);
}

void ClearSpoke(GalaxyState& state) {
  state.Aids.SpokeDegrees = TeachingAids::kNoSpoke;
  ChooseMarks(state);
}

void RefreshSpoke(GalaxyState& state) {
  if (state.Aids.MarkedVersion != state.StarTableVersion) ChooseMarks(state);
}

int SpokeDegreesAt(const GalaxyState& state, ScreenPoint at) {
  const double x = at.px - ScreenCentre;
  // Pixel rows grow downward, so y is flipped, and the division undoes the foreshortening: with a
  // cosine of 0.5, a pixel 100 to the right and 50 up lies at 45 degrees.
  const double y = (ScreenCentre - at.py) / state.CosInclination;
  if (x == 0 && y == 0) return TeachingAids::kNoSpoke;
  const int degrees = static_cast<int>(std::lround(PolarAngle(x, y) * 180.0 / std::numbers::pi));
  // An angle that rounds up to 360 becomes 0.
  return degrees % 360;
}

void BeginMotion(GalaxyState& state, std::optional<Law> law) {
  // The motion is set before RefreshSpoke, whose choice of stars measures their angles at
  // Aids.Motion.
  state.Aids.Motion = {law, 0, law ? state.Aids.RunArms(*law) : ArmMotion::Fixed};
  state.Aids.TrailFill = 0;
  state.Aids.Pitch.Clear();
  RefreshSpoke(state);
}

void PlotMarks(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs) {
  TeachingAids& aids = state.Aids;
  // All marks share one fill count, so it is worked out here but stored only after the loops; the
  // trails are drawn with the old count.
  const int fill = std::min(aids.TrailFill + 1, TeachingAids::kTrailLength);
  for (int m = 0; m < aids.MarkedCount; ++m) {
    auto& trail = aids.Trail[static_cast<std::size_t>(m)];
    const int j = aids.Marked[static_cast<std::size_t>(m)];
    // Oldest first, so that a newer point lies over an older one; as boxes, which a
    // projector shows where single pixels fade away.
    for (int age = aids.TrailFill; age >= 1; --age)
      glyphs.AddMark(trail[static_cast<std::size_t>(age - 1)], kTrailGlyphKind, TrailColor(age));
    // Moves the points one place older, from the back because the ranges overlap. With fill 3,
    // places 0 and 1 go to 1 and 2; once the trail is full, its oldest point drops out. Place 0 is
    // then free for this frame's point.
    std::copy_backward(trail.begin(), trail.begin() + fill - 1, trail.begin() + fill);
    trail[0] = DrawnPoint(state, j, motion);
  }
  // Each marked star as a box in a ring (AddRingMark), which covers its own glyph.
  for (int m = 0; m < aids.MarkedCount; ++m)
    glyphs.AddRingMark(aids.Trail[static_cast<std::size_t>(m)][0], kMarkColor);
  aids.TrailFill = fill;
}

void PlotAids(GalaxyState& state, const FrameMotion& motion, FrameGlyphs& glyphs) {
  const TeachingAids& aids = state.Aids;
  if (aids.Doppler || aids.Slit) ObserveFrame(state, motion, glyphs);
  if (aids.Marking()) PlotMarks(state, motion, glyphs);
  // A still view has no model time to sample at, and SampleArmPitch requires a run's motion.
  if (!motion.Still()) SampleArmPitch(state, motion);
}

void RedrawFrameOnShow(GalaxyState& state, WindowHost& host) {
  // A copy, as AfterStarsPlotted writes Aids.Motion while a frame is plotted.
  const FrameMotion motion = state.Aids.Motion;
  const bool running = state.RunningLoops > 0 && !motion.Still();
  const bool still = motion.Still() && state.StillView;
  if (!running && !still) return;
  ComposeFrame(state, host, [&](FrameGlyphs& glyphs) { PlotFrame(state, motion, glyphs); });
}

TurnCount TurnsSinceStart(const GalaxyState& state) {
  const TeachingAids& aids = state.Aids;
  const FrameMotion& motion = aids.Motion;
  if (motion.Still() || state.StarCount < 1) return {};
  // The rigid disc turns as one, so both counts are the same, and elapsed is itself the angle in
  // radians.
  if (motion.Rigid()) {
    const double turns = std::fabs(motion.elapsed) / kFullTurn;
    return {turns, turns};
  }
  // Marked is stored innermost first, so its ends are the two stars wanted; without marks the
  // table's first and last records stand in.
  const int inner = aids.Marking() ? aids.Marked[0] : 1;
  const int outer = aids.Marking() ? aids.Marked[static_cast<std::size_t>(aids.MarkedCount - 1)]
                                   : state.StarCount;
  auto turns = [&](int j) {
    // The sign is dropped, so a turn of -4 pi counts as 2 turns.
    return std::fabs(motion.elapsed * AngularSpeed(state, state.Stars[j])) / kFullTurn;
  };
  return {turns(outer), turns(inner)};
}

double ElapsedMyr(const FrameMotion& motion) {
  if (motion.Differential()) return std::fabs(motion.elapsed) * units::kMyrPerElapsed;
  if (motion.Rigid()) return std::fabs(motion.elapsed) * units::kMyrPerRigidRadian;
  return 0;
}

Law CurrentCurveLaw(const GalaxyState& state) {
  // Only the rigid run needs its own case; a still view also gets its law from DifferentialLawOf.
  if (state.Aids.Motion.Rigid()) return Law::Rigid;
  return DifferentialLawOf(state);
}

}  // namespace sternwirbel
