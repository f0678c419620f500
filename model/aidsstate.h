#pragma once

#include <array>
#include <cstdint>

#include "model/base/screenpoint.h"
#include "model/base/tcolor.h"
#include "model/galaxy/motion.h"
#include "model/observe/measuredcurves.h"
#include "model/observe/pitchhistory.h"
#include "model/observe/probe.h"

namespace sternwirbel {

// The teaching aids' state, off by default. While Shown is false no frame differs from the
// program's own, and nothing of this is read on the frame path but one flag.
struct TeachingAids {
  // Forty marked stars along the spoke, one on each of ellipses 5, 7, 10, 12, 15, ..., 100
  // (SpokeEllipse in teachingaids.h): many enough to be seen as a line from the back of a room,
  // and the innermost and the outermost, whose turns the clock counts, on ellipses 5 and 100.
  static constexpr int kMaxMarks = 40;
  static constexpr int kInnermostSpokeEllipse = 5;
  // Positions of each marked star kept for its trail, the newest first.
  static constexpr int kTrailLength = 12;
  static constexpr int kNoSpoke = -1;

  bool Shown = false;           // the aids' panel is open: marks, trails and the clock are live
  bool Projector = false;       // dark stars on a white ground (a view setting; see viewcolours.h)
  int SpokeDegrees = kNoSpoke;  // direction of the spoke, 0..359 counter-clockwise from the
                                // right, or kNoSpoke

  // Observing: each star in the colour of its line-of-sight speed, and a horizontal slit
  // through the centre whose stars fill a position-velocity diagram.
  static constexpr int kMinSlitWidth = 4;  // pixels of the drawing area
  static constexpr int kMaxSlitWidth = 120;
  static constexpr int kDefaultSlitWidth = 20;
  bool Doppler = false;
  bool Slit = false;
  int SlitWidth = kDefaultSlitWidth;
  bool SlitDeprojected = false;  // the slit's speeds divided by sin(inclination)

  // Comparing: measured rotation curves beside the model's, and a probe at a radius.
  DataSet Data = DataSet::None;
  static constexpr double kNoProbe = sternwirbel::kNoProbe;
  double ProbeKpc = kNoProbe;  // the probe's radius in kpc, or kNoProbe

  // Records of the marked stars, innermost first, chosen for the table StarTableVersion.
  std::array<int, kMaxMarks> Marked{};
  int MarkedCount = 0;
  std::uint64_t MarkedVersion = 0;

  // Where each marked star was drawn in the last frames: Trail[m][k] for k < TrailFill.
  std::array<std::array<ScreenPoint, kTrailLength>, kMaxMarks> Trail{};
  int TrailFill = 0;

  FrameMotion Motion;  // of the frame last composed by an animation or the still view

  // A mystery galaxy: the next start of a law hides it (HideNextLaw); the run it starts is the
  // mystery's (MysteryRun) until another law starts; Solved once it is told. While the law is
  // hidden no diagram, title or clock depends on it.
  bool HideNextLaw = false;
  bool MysteryRun = false;
  bool Solved = false;
  bool LawHidden() const { return MysteryRun && !Solved; }

  // Spiral arms: how the arms move while a law runs (ArmMotion in motion.h). The wave's pattern
  // speed in km/s/kpc, the share of the galaxy's radial force in percent and the pitch in
  // degrees.
  static constexpr int kMinPatternSpeed = 5;
  static constexpr int kMaxPatternSpeed = 60;
  static constexpr int kDefaultPatternSpeed = 18;
  static constexpr int kMaxForcePercent = 20;
  static constexpr int kDefaultForcePercent = 10;
  static constexpr int kMinPitchDegrees = 5;
  static constexpr int kMaxPitchDegrees = 45;
  static constexpr int kDefaultPitchDegrees = 20;
  ArmMotion Arms = ArmMotion::Fixed;
  int PatternSpeed = kDefaultPatternSpeed;
  int ForcePercent = kDefaultForcePercent;
  int PitchDegrees = kDefaultPitchDegrees;
  // The v(r) diagram shows the resonance diagram instead: Omega, Omega -/+ kappa / 2 and the
  // pattern speed (rotationdiagram.h).
  bool Resonances = false;
  // How a run of the law moves its arms: Fixed while the aids are hidden, and for the rigid
  // disc, which has no precession.
  ArmMotion RunArms(Law law) const {
    if (!Shown || (Arms == ArmMotion::Precessing && !IsDifferential(law))) return ArmMotion::Fixed;
    return Arms;
  }

  // The arms' pitch over the run's time at a radius, and the spoke's while one is marked
  // (pitchsampling.h): begun anew with each run, the spoke's series with each choice of marks.
  PitchHistory Pitch;

  bool Marking() const { return Shown && MarkedCount > 0; }
  // Whether a frame needs more than the plain stars and marks: the Doppler colours.
  bool Colouring() const { return Shown && Doppler; }
};
}  // namespace sternwirbel
