#include "model/frame/framecache.h"

#include <algorithm>
#include <cmath>

#include "model/base/fourlanes.h"
#include "model/base/polarangle.h"
#include "model/base/vectorstate.h"
#include "model/frame/frameglyphs.h"
#include "model/frame/mapping.h"
#include "model/galaxy/epicycles.h"
#include "model/galaxy/rotationlaws.h"

namespace sternwirbel {

namespace {

// The turn of an ellipse itself, for the precessing frame: its own turn by cos, sin and its
// pattern speed and the stars' phase speed on it, both in radians per elapsed value.
struct EllipseTurn {
  double cosTurn = 1;
  double sinTurn = 0;
  double patternSpeed = 0;
  double phaseSpeed = 0;
};

#if STERNWIRBEL_HAS_FOUR_LANES
// The Doppler colours' scale as lanes: a star's colour is the palette's entry at its in-plane
// vertical velocity times speedFactor times stepsPerKmPerSecond, clamped to the scale and
// rounded, as ColourEntry takes it. The bounds being whole, clamping before the rounding
// equals clamping after it, and a clamped step needs no range check. Entries are written as
// bytes rather than the colours gathered: a gather of four pixels cost more than the rest of a
// star's colour, and the drawing pass finds the byte's colour in the palette, which stays in
// the first-level cache.
struct FourColouring {
  lanes::FourDoubles speedFactor;
  lanes::FourDoubles stepsPerKmPerSecond;
  lanes::FourDoubles lowestStep;
  lanes::FourDoubles highestStep;
  lanes::FourInts restEntry;
  std::uint8_t* entries;
};

STERNWIRBEL_FOUR_LANES FourColouring FourColouringOf(const SightScale& scale, double speedFactor,
                                                     FrameSight& sight) {
  using namespace lanes;
  return {Splat(speedFactor),
          Splat(scale.stepsPerKmPerSecond),
          Splat(static_cast<double>(-scale.maxStep)),
          Splat(static_cast<double>(scale.maxStep)),
          Splat(static_cast<std::int32_t>(scale.maxStep)),
          sight.ColourEntries.data()};
}

// Colours stars k..k+3 by their in-plane vertical velocity vy. REQUIRES: vy are numbers, as
// they are wherever AddFourAt has taken the stars' places, the same values turned.
[[gnu::always_inline]] STERNWIRBEL_FOUR_LANES inline void ColourFour(const FourColouring& four,
                                                                     std::size_t k,
                                                                     lanes::FourDoubles vy) {
  using namespace lanes;
  const FourDoubles step =
      Min(Max(Mul(Mul(vy, four.speedFactor), four.stepsPerKmPerSecond), four.lowestStep),
          four.highestStep);
  StoreBytes(four.entries + k, lanes::Add(RoundToInts(step), four.restEntry));
}

// Stars first..end-1 turned on their ellipses: x = x0 cos + xq sin, y = y0 cos + yq sin, four
// at a time, and with kColoured their colours at vy = yq cos - y0 sin. With kTurnedEllipse
// the point is then turned by the ellipse's own turn, and vy is the velocity per elapsed value
// of both turns together. Returns the first star not plotted (the last few, or from a star
// beyond the safe range on), for the scalar way.
template <bool kColoured, bool kTurnedEllipse = false>
STERNWIRBEL_FOUR_LANES int PlotTurnedFourAtATime(const double* x0, const double* xq,
                                                 const double* y0, const double* yq,
                                                 const std::int32_t* kind, std::size_t first,
                                                 std::size_t end, double cosTurn, double sinTurn,
                                                 double cosInclination, FrameGlyphs& glyphs,
                                                 const FourColouring* colouring,
                                                 const EllipseTurn& ellipse = {}) {
  using namespace lanes;
  // In locals, so that the colours' stores, as bytes, do not make the loop read them again.
  const FourColouring colours = kColoured ? *colouring : FourColouring{};
  const FourDoubles c = Splat(cosTurn);
  const FourDoubles s = Splat(sinTurn);
  const FourDoubles ce = Splat(ellipse.cosTurn);
  const FourDoubles se = Splat(ellipse.sinTurn);
  const FourDoubles inclination = Splat(cosInclination);
  const FrameGlyphs::FourBounds bounds = glyphs.BoundsForFour();
  std::size_t k = first;
  for (; k + 4 <= end; k += 4) {
    const FourDoubles x0k = Load(x0 + k);
    const FourDoubles xqk = Load(xq + k);
    const FourDoubles y0k = Load(y0 + k);
    const FourDoubles yqk = Load(yq + k);
    const FourDoubles px = Add(Mul(x0k, c), Mul(xqk, s));
    const FourDoubles py = Add(Mul(y0k, c), Mul(yqk, s));
    if constexpr (kTurnedEllipse) {
      const FourDoubles x = Sub(Mul(px, ce), Mul(py, se));
      const FourDoubles y = Add(Mul(px, se), Mul(py, ce));
      if (!glyphs.AddFourAt(bounds, x, y, inclination, kind + k)) break;
      if constexpr (kColoured) {
        const FourDoubles dpx = Sub(Mul(xqk, c), Mul(x0k, s));
        const FourDoubles dpy = Sub(Mul(yqk, c), Mul(y0k, s));
        const FourDoubles along = Add(Mul(dpx, se), Mul(dpy, ce));
        ColourFour(colours, k,
                   Add(Mul(x, Splat(ellipse.patternSpeed)), Mul(along, Splat(ellipse.phaseSpeed))));
      }
    } else {
      if (!glyphs.AddFourAt(bounds, px, py, inclination, kind + k)) break;
      if constexpr (kColoured) ColourFour(colours, k, Sub(Mul(yqk, c), Mul(y0k, s)));
    }
  }
  return static_cast<int>(k);
}

// Stars 0..count-1 of the rigid disc: u = a cos - b sin, v = a sin + b cos, and with kColoured
// their colours at vy = u.
template <bool kColoured>
STERNWIRBEL_FOUR_LANES int PlotRotatedFourAtATime(const double* a, const double* b,
                                                  const std::int32_t* kind, std::size_t count,
                                                  double cosPhi, double sinPhi,
                                                  double cosInclination, FrameGlyphs& glyphs,
                                                  const FourColouring* colouring) {
  using namespace lanes;
  const FourColouring colours = kColoured ? *colouring : FourColouring{};
  const FourDoubles c = Splat(cosPhi);
  const FourDoubles s = Splat(sinPhi);
  const FourDoubles inclination = Splat(cosInclination);
  const FrameGlyphs::FourBounds bounds = glyphs.BoundsForFour();
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    const FourDoubles ak = Load(a + k);
    const FourDoubles bk = Load(b + k);
    const FourDoubles u = Sub(Mul(ak, c), Mul(bk, s));
    const FourDoubles v = Add(Mul(ak, s), Mul(bk, c));
    if (!glyphs.AddFourAt(bounds, u, v, inclination, kind + k)) break;
    if constexpr (kColoured) ColourFour(colours, k, u);
  }
  return static_cast<int>(k);
}

// Stars 0..count-1 of the still view at (x, yFactor y), x already scaled.
STERNWIRBEL_FOUR_LANES int PlotStillFourAtATime(const double* x, const double* y,
                                                const std::int32_t* kind, std::size_t count,
                                                double yFactor, FrameGlyphs& glyphs) {
  using namespace lanes;
  const FourDoubles factor = Splat(yFactor);
  const FrameGlyphs::FourBounds bounds = glyphs.BoundsForFour();
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    if (!glyphs.AddFourAt(bounds, Load(x + k), Load(y + k), factor, kind + k)) break;
  }
  return static_cast<int>(k);
}

#endif

}  // namespace

void FrameCache::Prepare(const StarsInView& view) {
  ClearUpperVectorState();
  ++preparation_;
  rigidCount_ = std::max(view.StarCount, 0);
  differentialCount_ = std::max(view.StarCount, 1);
  const int count = std::max(differentialCount_, rigidCount_);
  runCount_ = 0;
  for (int k = 0; k < count; ++k) {
    const TStar& star = view.Stars[k + 1];
    const double c = std::cos(star.Phase);
    const double s = std::sin(star.Phase);
    const auto index = static_cast<std::size_t>(k);
    x0_[index] = view.Scale * (star.A * c * star.CosTilt - star.B * s * star.SinTilt);
    y0_[index] = view.Scale * (star.A * c * star.SinTilt + star.B * s * star.CosTilt);
    xq_[index] = view.Scale * (-star.A * s * star.CosTilt - star.B * c * star.SinTilt);
    yq_[index] = view.Scale * (-star.A * s * star.SinTilt + star.B * c * star.CosTilt);
    const double r = std::sqrt(star.X * star.X + star.Y * star.Y) * view.Scale;
    const double psi = PolarAngle(star.X, star.Y);
    a_[index] = r * std::cos(psi);
    b_[index] = r * std::sin(psi);
    kind_[index] = star.Kind;
    if (runCount_ == 0 ||
        star.OmegaDark != runs_[static_cast<std::size_t>(runCount_ - 1)].omegaDark ||
        star.OmegaNoDark != runs_[static_cast<std::size_t>(runCount_ - 1)].omegaNoDark) {
      // A = 3.8 i + k with a band k in 0..3, so A / 3.8 lies in [i, i + 0.8).
      const double ellipse = std::floor(star.A / kBandSpacing + 0.1);
      runs_[static_cast<std::size_t>(runCount_++)] = {
          k,
          k,
          star.OmegaDark,
          star.OmegaNoDark,
          star.OmegaDark * KinematicPatternShare(Law::WithDarkMatter, ellipse),
          star.OmegaNoDark * KinematicPatternShare(Law::WithoutDarkMatter, ellipse)};
    }
    runs_[static_cast<std::size_t>(runCount_ - 1)].end = k + 1;
  }
}

// Without a vector unit (the browser's build for engines without vectors) every parameter but
// the first goes unused.
int FrameCache::PlotDifferentialVectorised(std::size_t first, [[maybe_unused]] std::size_t end,
                                           [[maybe_unused]] double cosTurn,
                                           [[maybe_unused]] double sinTurn,
                                           [[maybe_unused]] double cosInclination,
                                           [[maybe_unused]] FrameGlyphs& glyphs,
                                           [[maybe_unused]] const Colouring* colouring,
                                           [[maybe_unused]] double speedFactor) const {
#if STERNWIRBEL_HAS_FOUR_LANES
  if (vectorised_ && HasVectorUnit()) {
    if (colouring == nullptr)
      return PlotTurnedFourAtATime<false>(x0_.data(), xq_.data(), y0_.data(), yq_.data(),
                                          kind_.data(), first, end, cosTurn, sinTurn,
                                          cosInclination, glyphs, nullptr);
    const FourColouring four = FourColouringOf(colouring->scale, speedFactor, colouring->sight);
    return PlotTurnedFourAtATime<true>(x0_.data(), xq_.data(), y0_.data(), yq_.data(), kind_.data(),
                                       first, end, cosTurn, sinTurn, cosInclination, glyphs, &four);
  }
#endif
  return static_cast<int>(first);
}

void FrameCache::PlotDifferential(const StarsInView& view, double f, FrameGlyphs& glyphs,
                                  const Colouring* colouring) const {
  const double cosInclination = view.CosInclination;
  const LawWeights weights = view.Weights;
  turnsElapsed_ = f;
  turnsWeights_ = weights;
  for (int run = 0; run < runCount_; ++run) {
    const SharedSpeed& shared = runs_[static_cast<std::size_t>(run)];
    const double omega = AngularSpeed(weights, shared);
    const double turn = f * omega;
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    turns_[static_cast<std::size_t>(run)] = {c, s};
    const int end = std::min(shared.end, differentialCount_);
    if (shared.first >= end) continue;
    const double speedFactor =
        colouring != nullptr ? omega * colouring->scale.kmPerSecondPerPixelSpeed : 0;
    const int rest = PlotDifferentialVectorised(static_cast<std::size_t>(shared.first),
                                                static_cast<std::size_t>(end), c, s, cosInclination,
                                                glyphs, colouring, speedFactor);
    for (int k = rest; k < end; ++k) {
      const auto i = static_cast<std::size_t>(k);
      glyphs.Add(DifferentialAt(i, c, s, cosInclination), kind_[i]);
    }
    if (colouring != nullptr) [[unlikely]] {
      for (int k = rest; k < end; ++k) {
        const auto i = static_cast<std::size_t>(k);
        colouring->sight.ColourEntries[i] =
            ColourEntry(colouring->scale, DifferentialInSight(i, c, s).vy * speedFactor);
      }
    }
  }
}

FrameCache::PrecessionOfRun FrameCache::PrecessionAt(const LawWeights& weights,
                                                     const SharedSpeed& shared, double f) {
  const double omega = AngularSpeed(weights, shared);
  const double pattern =
      sternwirbel::AngularSpeed(weights, shared.patternDark, shared.patternNoDark);
  const double phase = omega - pattern;
  return {std::cos(f * pattern),
          std::sin(f * pattern),
          std::cos(f * phase),
          std::sin(f * phase),
          pattern,
          phase};
}

void FrameCache::PlotPrecessing(const StarsInView& view, double f, FrameGlyphs& glyphs,
                                const Colouring* colouring) const {
  const double cosInclination = view.CosInclination;
  // The turns of the fixed frame are not this frame's: observing it turns again.
  turnsWeights_ = {-1, -1};
  for (int run = 0; run < runCount_; ++run) {
    const SharedSpeed& shared = runs_[static_cast<std::size_t>(run)];
    const int end = std::min(shared.end, differentialCount_);
    if (shared.first >= end) continue;
    const PrecessionOfRun turn = PrecessionAt(view.Weights, shared, f);
    const double speedFactor = colouring != nullptr ? colouring->scale.kmPerSecondPerPixelSpeed : 0;
    int rest = shared.first;
#if STERNWIRBEL_HAS_FOUR_LANES
    if (vectorised_ && HasVectorUnit()) {
      const EllipseTurn ellipse{turn.cosTurn, turn.sinTurn, turn.patternSpeed, turn.phaseSpeed};
      const auto first = static_cast<std::size_t>(shared.first);
      const auto last = static_cast<std::size_t>(end);
      if (colouring == nullptr) {
        rest = PlotTurnedFourAtATime<false, true>(
            x0_.data(), xq_.data(), y0_.data(), yq_.data(), kind_.data(), first, last,
            turn.cosPhase, turn.sinPhase, cosInclination, glyphs, nullptr, ellipse);
      } else {
        const FourColouring four = FourColouringOf(colouring->scale, speedFactor, colouring->sight);
        rest = PlotTurnedFourAtATime<true, true>(
            x0_.data(), xq_.data(), y0_.data(), yq_.data(), kind_.data(), first, last,
            turn.cosPhase, turn.sinPhase, cosInclination, glyphs, &four, ellipse);
      }
    }
#endif
    for (int k = rest; k < end; ++k) {
      const auto i = static_cast<std::size_t>(k);
      const StarInSight star = PrecessingInSight(i, turn);
      glyphs.Add(Pixel(star.x, star.y, cosInclination), kind_[i]);
      if (colouring != nullptr) [[unlikely]]
        colouring->sight.ColourEntries[i] = ColourEntry(colouring->scale, star.vy * speedFactor);
    }
  }
}

void FrameCache::PlotRigid(const StarsInView& view, double phi, FrameGlyphs& glyphs,
                           const Colouring* colouring) const {
  const double cosInclination = view.CosInclination;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  int rest = 0;
#if STERNWIRBEL_HAS_FOUR_LANES
  const auto count = static_cast<std::size_t>(rigidCount_);
  if (vectorised_ && HasVectorUnit()) {
    if (colouring == nullptr) {
      rest = PlotRotatedFourAtATime<false>(a_.data(), b_.data(), kind_.data(), count, c, s,
                                           cosInclination, glyphs, nullptr);
    } else {
      const FourColouring four = FourColouringOf(
          colouring->scale, colouring->scale.kmPerSecondPerPixelSpeed, colouring->sight);
      rest = PlotRotatedFourAtATime<true>(a_.data(), b_.data(), kind_.data(), count, c, s,
                                          cosInclination, glyphs, &four);
    }
  }
#endif
  for (int k = rest; k < rigidCount_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    glyphs.Add(RigidAt(i, c, s, cosInclination), kind_[i]);
  }
  if (colouring != nullptr) [[unlikely]] {
    for (int k = rest; k < rigidCount_; ++k) {
      const auto i = static_cast<std::size_t>(k);
      colouring->sight.ColourEntries[i] = ColourEntry(
          colouring->scale, RigidInSight(i, c, s).vy * colouring->scale.kmPerSecondPerPixelSpeed);
    }
  }
}

void FrameCache::SlitOfDifferential(const LawWeights& weights, double f, const SightScale& scale,
                                    const FrameGlyphs& glyphs, FrameSight& sight) const {
  // The plot's own cosines and sines where they are of the same frame.
  const bool sameTurns = turnsElapsed_ == f && turnsWeights_ == weights;
  for (int run = 0; run < runCount_; ++run) {
    const SharedSpeed& shared = runs_[static_cast<std::size_t>(run)];
    const int end = std::min(shared.end, differentialCount_);
    if (shared.first >= end) continue;
    const double omega = AngularSpeed(weights, shared);
    TurnOfRun turn = turns_[static_cast<std::size_t>(run)];
    if (!sameTurns) turn = {std::cos(f * omega), std::sin(f * omega)};
    const double speedFactor = omega * scale.kmPerSecondPerPixelSpeed;
    glyphs.ForGlyphsInRows(shared.first, end, scale.slitTop, scale.slitBottom, [&](int k) {
      const StarInSight star =
          DifferentialInSight(static_cast<std::size_t>(k), turn.cosTurn, turn.sinTurn);
      sight.AddSlitPoint(star.x * scale.kpcPerPixel, star.vy * speedFactor);
    });
  }
}

void FrameCache::SlitOfPrecessing(const LawWeights& weights, double f, const SightScale& scale,
                                  const FrameGlyphs& glyphs, FrameSight& sight) const {
  for (int run = 0; run < runCount_; ++run) {
    const SharedSpeed& shared = runs_[static_cast<std::size_t>(run)];
    const int end = std::min(shared.end, differentialCount_);
    if (shared.first >= end) continue;
    const PrecessionOfRun turn = PrecessionAt(weights, shared, f);
    glyphs.ForGlyphsInRows(shared.first, end, scale.slitTop, scale.slitBottom, [&](int k) {
      const StarInSight star = PrecessingInSight(static_cast<std::size_t>(k), turn);
      sight.AddSlitPoint(star.x * scale.kpcPerPixel, star.vy * scale.kmPerSecondPerPixelSpeed);
    });
  }
}

void FrameCache::SlitOfRigid(double phi, const SightScale& scale, const FrameGlyphs& glyphs,
                             FrameSight& sight) const {
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  glyphs.ForGlyphsInRows(0, rigidCount_, scale.slitTop, scale.slitBottom, [&](int k) {
    const StarInSight star = RigidInSight(static_cast<std::size_t>(k), c, s);
    sight.AddSlitPoint(star.x * scale.kpcPerPixel, star.vy * scale.kmPerSecondPerPixelSpeed);
  });
}

void FrameCache::PrepareStill(const StarsInView& view) {
  // Reading a record beyond the table raises a range error: the copy then stays out of date,
  // and the next redraw reads the records again and raises it again.
  stillCount_ = -1;
  for (int j = 1; j <= view.StarCount; ++j) {
    const TStar& star = view.Stars[j];
    const auto k = static_cast<std::size_t>(j - 1);
    stillX_[k] = view.Scale * star.X;
    stillY_[k] = star.Y;
    stillKind_[k] = star.Kind;
  }
  stillCount_ = std::max(view.StarCount, 0);
  stillVersion_ = view.StarTableVersion;
}

void FrameCache::PlotStill(const StarsInView& view, FrameGlyphs& glyphs) {
  if (stillVersion_ != view.StarTableVersion || stillCount_ != std::max(view.StarCount, 0))
    PrepareStill(view);
  // MapToScreen(state, X, Y) with Scale X taken from the copy: the same products.
  const double yFactor = view.Scale * view.CosInclination;
  int rest = 0;
#if STERNWIRBEL_HAS_FOUR_LANES
  if (vectorised_ && HasVectorUnit())
    rest = PlotStillFourAtATime(stillX_.data(), stillY_.data(), stillKind_.data(),
                                static_cast<std::size_t>(stillCount_), yFactor, glyphs);
#endif
  for (int k = rest; k < stillCount_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    glyphs.Add(MapToScreen(1.0, yFactor, stillX_[i], stillY_[i]), stillKind_[i]);
  }
}

ScreenPoint FrameCache::DifferentialPoint(const StarsInView& view, int j, double f) const {
  const auto i = static_cast<std::size_t>(j - 1);
  const auto* run = std::find_if(runs_.begin(), runs_.begin() + runCount_,
                                 [j](const SharedSpeed& shared) { return j - 1 < shared.end; });
  const double turn = f * AngularSpeed(view.Weights, *run);
  return DifferentialAt(i, std::cos(turn), std::sin(turn), view.CosInclination);
}

StarInSight FrameCache::PrecessingPlace(const StarsInView& view, int j, double f) const {
  const auto* run = std::find_if(runs_.begin(), runs_.begin() + runCount_,
                                 [j](const SharedSpeed& shared) { return j - 1 < shared.end; });
  return PrecessingInSight(static_cast<std::size_t>(j - 1), PrecessionAt(view.Weights, *run, f));
}

ScreenPoint FrameCache::PrecessingPoint(const StarsInView& view, int j, double f) const {
  const StarInSight star = PrecessingPlace(view, j, f);
  return Pixel(star.x, star.y, view.CosInclination);
}

ScreenPoint FrameCache::RigidPoint(const StarsInView& view, int j, double phi) const {
  const auto i = static_cast<std::size_t>(j - 1);
  return RigidAt(i, std::cos(phi), std::sin(phi), view.CosInclination);
}

ScreenPoint FrameCache::StillPoint(const StarsInView& view, int j) {
  const TStar& star = view.Stars[j];
  return MapToScreen(1.0, view.Scale * view.CosInclination, view.Scale * star.X, star.Y);
}

}  // namespace sternwirbel
