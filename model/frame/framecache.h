#pragma once

#include <array>
#include <cstdint>

#include "model/base/raster.h"
#include "model/base/screenpoint.h"
#include "model/frame/framesight.h"
#include "model/galaxy/startable.h"

namespace sternwirbel {

class FrameGlyphs;

// What the frame path reads of the galaxy: its star table, the view and the differential law's
// weights (ViewOf in galaxystate.h takes them from the state).
struct StarsInView {
  const StarTable& Stars;
  std::int32_t StarCount;          // records 1..StarCount are the galaxy
  std::uint64_t StarTableVersion;  // changes whenever the table is rewritten
  double Scale;                    // pixels per model unit
  double CosInclination;           // foreshortening of model y
  LawWeights Weights;
};

// What the animations precompute from the star table, so that a frame needs no trigonometry
// per star. All stars of one ellipse share their angular speed, and turning a point on an
// ellipse by an angle is linear in that angle's cosine and sine:
//   differential: star at theta = Phase + F has  x = x0 cos F + xq sin F  (the same for y),
//                 with x0, xq the (scaled) points at Phase and at Phase + pi/2, and
//                 F = f x omega computed once per run of stars sharing omega;
//   rigid:        star turned by phi has  u = a cos phi - b sin phi,  v = a sin phi + b cos phi,
//                 with (a, b) = r (cos psi0, sin psi0) at phi = 0.
// The pixels are those of the per-star formulas; only a value that lies within rounding noise
// of a half pixel can round the other way. Fixed capacity, so nothing is allocated.
class FrameCache {
 public:
  // Reads records 1..StarCount (record 1 also when StarCount is 0, as the differential loop
  // plots it) and the Scale. Call when a run begins; the table does not change during a run.
  void Prepare(const StarsInView& view);

  // Each star's Doppler colour taken in the plot's own pass, where its turned place and
  // velocity are at hand: into sight.ColourEntries, in plotting order, on scale's colour scale.
  // REQUIRES: scale has colours and no slit.
  struct Colouring {
    const SightScale& scale;
    FrameSight& sight;
  };

  // Plots the differential frame at elapsed value f with the current weights and inclination,
  // coloured when colouring is given.
  void PlotDifferential(const StarsInView& view, double f, FrameGlyphs& glyphs,
                        const Colouring* colouring = nullptr) const;
  // Plots the differential frame at elapsed value f as Lindblad's kinematic wave: each ellipse
  // turned by f times its kinematic pattern speed (KinematicPatternShare in epicycles.h of the
  // weights' law), each star's phase advanced by f times the rest of its angular speed, so that
  // its mean angular speed stays the law's. Coloured when colouring is given.
  void PlotPrecessing(const StarsInView& view, double f, FrameGlyphs& glyphs,
                      const Colouring* colouring = nullptr) const;
  // Plots the rigid disc turned by phi with the current inclination, coloured when colouring
  // is given.
  void PlotRigid(const StarsInView& view, double phi, FrameGlyphs& glyphs,
                 const Colouring* colouring = nullptr) const;
  // Plots the generated galaxy with the current inclination: records 1..StarCount at
  // MapToScreen(X, Y) with their Kind. X, Y and Kind are read from a copy made the first time
  // after the table changed (StarTableVersion): a quarter of the records' memory.
  void PlotStill(const StarsInView& view, FrameGlyphs& glyphs);

  // Whether the three above may take four stars at a time with the processor's vector unit,
  // when it has one (fourlanes.h). The pixels are the same either way; on by default.
  void UseVectorUnit(bool allowed) { vectorised_ = allowed; }

  // Counts the calls of Prepare: a frame plotted from this cache can be turned again, as the
  // two below do, while the count is the frame's.
  std::uint64_t Preparation() const { return preparation_; }

  // The stars in the slit's rows of a frame plotted as above with the same weights and f or
  // phi, into sight.Slit (framesight.h): each star the frame's own glyph list holds in the
  // rows is turned again, at its place along the slit and its line-of-sight speed. Appends to
  // sight.Slit. REQUIRES: glyphs holds the frame (FrameGlyphs::Frame), and
  // glyphs.TellsRows(the slit's rows).
  void SlitOfDifferential(const LawWeights& weights, double f, const SightScale& scale,
                          const FrameGlyphs& glyphs, FrameSight& sight) const;
  void SlitOfPrecessing(const LawWeights& weights, double f, const SightScale& scale,
                        const FrameGlyphs& glyphs, FrameSight& sight) const;
  void SlitOfRigid(double phi, const SightScale& scale, const FrameGlyphs& glyphs,
                   FrameSight& sight) const;

  // The pixel of star j (1-based) in the frames above, for comparing with the formulas.
  ScreenPoint DifferentialPoint(const StarsInView& view, int j, double f) const;
  ScreenPoint PrecessingPoint(const StarsInView& view, int j, double f) const;
  // Star j (1-based) in the precessing frame at f before rounding: its place in pixels from the
  // centre, y upward, before the inclination, and its in-plane vertical velocity in pixels per
  // unit of f.
  StarInSight PrecessingPlace(const StarsInView& view, int j, double f) const;
  ScreenPoint RigidPoint(const StarsInView& view, int j, double phi) const;
  // The pixel of record j (1-based) in PlotStill, from the record itself.
  static ScreenPoint StillPoint(const StarsInView& view, int j);

 private:
  struct SharedSpeed {
    int first;  // 0-based index of the run's first star
    int end;
    double omegaDark;
    double omegaNoDark;
    double patternDark;  // the ellipse's own turn in the precessing frame, radians per f
    double patternNoDark;
  };
  // An ellipse's turn and its stars' phase in the precessing frame at f under weights.
  struct PrecessionOfRun {
    double cosTurn;  // of the ellipse
    double sinTurn;
    double cosPhase;  // of the stars along it
    double sinPhase;
    double patternSpeed;  // radians per f
    double phaseSpeed;
  };
  static PrecessionOfRun PrecessionAt(const LawWeights& weights, const SharedSpeed& shared,
                                      double f);
  StarInSight PrecessingInSight(std::size_t i, const PrecessionOfRun& turn) const {
    const double px = x0_[i] * turn.cosPhase + xq_[i] * turn.sinPhase;
    const double py = y0_[i] * turn.cosPhase + yq_[i] * turn.sinPhase;
    const double dpx = xq_[i] * turn.cosPhase - x0_[i] * turn.sinPhase;
    const double dpy = yq_[i] * turn.cosPhase - y0_[i] * turn.sinPhase;
    const double x = px * turn.cosTurn - py * turn.sinTurn;
    const double y = px * turn.sinTurn + py * turn.cosTurn;
    return {x, y,
            x * turn.patternSpeed + (dpx * turn.sinTurn + dpy * turn.cosTurn) * turn.phaseSpeed};
  }
  // The cosine and sine of each run's turn in the differential frame last plotted, at
  // turnsElapsed_ with turnsWeights_, for observing that frame without trigonometry again.
  struct TurnOfRun {
    double cosTurn;
    double sinTurn;
  };
  static constexpr std::size_t kCapacity = StarTable::kLastIndex;

  ScreenPoint DifferentialAt(std::size_t i, double cosTurn, double sinTurn,
                             double cosInclination) const {
    return Pixel(x0_[i] * cosTurn + xq_[i] * sinTurn, y0_[i] * cosTurn + yq_[i] * sinTurn,
                 cosInclination);
  }
  ScreenPoint RigidAt(std::size_t i, double cosPhi, double sinPhi, double cosInclination) const {
    return Pixel(a_[i] * cosPhi - b_[i] * sinPhi, a_[i] * sinPhi + b_[i] * cosPhi, cosInclination);
  }
  // Star i as the line of sight sees it: its place and in-plane vertical velocity. A point at
  // Phase + F moves at d/dF (x0 cos F + xq sin F, ...) = (xq cos F - x0 sin F, ...); the disc
  // turned by phi has u = a cos - b sin, v = a sin + b cos, and v moves at dv/dphi = u.
  StarInSight DifferentialInSight(std::size_t i, double cosTurn, double sinTurn) const {
    return {x0_[i] * cosTurn + xq_[i] * sinTurn, y0_[i] * cosTurn + yq_[i] * sinTurn,
            yq_[i] * cosTurn - y0_[i] * sinTurn};
  }
  StarInSight RigidInSight(std::size_t i, double cosPhi, double sinPhi) const {
    const double u = a_[i] * cosPhi - b_[i] * sinPhi;
    return {u, a_[i] * sinPhi + b_[i] * cosPhi, u};
  }
  // (x, y) in pixels from the centre, y upward, before the inclination.
  static ScreenPoint Pixel(double x, double y, double cosInclination) {
    return MapToScreen(1.0, cosInclination, x, y);
  }
  static double AngularSpeed(const LawWeights& weights, const SharedSpeed& shared) {
    return sternwirbel::AngularSpeed(weights, shared.omegaDark, shared.omegaNoDark);
  }
  // Plots stars first..end-1 of one run four at a time where it can, coloured when colouring
  // is given at speedFactor (see ColourEntry); returns the first star left to the scalar way.
  int PlotDifferentialVectorised(std::size_t first, std::size_t end, double cosTurn, double sinTurn,
                                 double cosInclination, FrameGlyphs& glyphs,
                                 const Colouring* colouring, double speedFactor) const;

  void PrepareStill(const StarsInView& view);

  int differentialCount_ = 0;  // stars of the differential frame
  int rigidCount_ = 0;         // stars of the rigid frame
  int runCount_ = 0;
  std::array<SharedSpeed, kCapacity> runs_;
  mutable std::array<TurnOfRun, kCapacity> turns_;
  mutable double turnsElapsed_ = 0;
  mutable LawWeights turnsWeights_{-1, -1};  // none yet
  std::uint64_t preparation_ = 0;
  std::array<double, kCapacity> x0_, xq_, y0_, yq_;  // pixels, before the inclination
  std::array<double, kCapacity> a_, b_;              // pixels, before the inclination
  std::array<std::int32_t, kCapacity> kind_;
  // The copy for PlotStill: Scale X and Y of each record, its Kind, and which table it is of.
  std::array<double, kCapacity> stillX_, stillY_;
  std::array<std::int32_t, kCapacity> stillKind_;
  std::uint64_t stillVersion_ = 0;
  int stillCount_ = -1;
  bool vectorised_ = true;
};

}  // namespace sternwirbel
