#include "model/framecache.h"

#include <algorithm>
#include <cmath>

#include "model/fourlanes.h"
#include "model/frameglyphs.h"
#include "model/galaxystate.h"
#include "model/mapping.h"
#include "model/polarangle.h"
#include "model/vectorstate.h"

namespace sternwirbel {

namespace {

#if STERNWIRBEL_HAS_FOUR_LANES
// Stars first..end-1 turned on their ellipses: x = x0 cos + xq sin, y = y0 cos + yq sin, four
// at a time. Returns the first star not plotted (the last few, or from a star beyond the safe
// range on), for the scalar way.
STERNWIRBEL_FOUR_LANES int PlotTurnedFourAtATime(const double* x0, const double* xq,
                                                 const double* y0, const double* yq,
                                                 const std::int32_t* kind, std::size_t first,
                                                 std::size_t end, double cosTurn, double sinTurn,
                                                 double cosInclination, FrameGlyphs& glyphs) {
  using namespace lanes;
  const FourDoubles c = Splat(cosTurn);
  const FourDoubles s = Splat(sinTurn);
  const FourDoubles inclination = Splat(cosInclination);
  const FrameGlyphs::FourBounds bounds = glyphs.BoundsForFour();
  std::size_t k = first;
  for (; k + 4 <= end; k += 4) {
    const FourDoubles x = Add(Mul(Load(x0 + k), c), Mul(Load(xq + k), s));
    const FourDoubles y = Add(Mul(Load(y0 + k), c), Mul(Load(yq + k), s));
    if (!glyphs.AddFourAt(bounds, x, y, inclination, kind + k)) break;
  }
  return static_cast<int>(k);
}

// Stars 0..count-1 of the rigid disc: u = a cos - b sin, v = a sin + b cos.
STERNWIRBEL_FOUR_LANES int PlotRotatedFourAtATime(const double* a, const double* b,
                                                  const std::int32_t* kind, std::size_t count,
                                                  double cosPhi, double sinPhi,
                                                  double cosInclination, FrameGlyphs& glyphs) {
  using namespace lanes;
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

// The weights of the differential law as one value, to tell whether a list of turns is still
// that law's.
std::int64_t WeightsKey(const GalaxyState& state) {
  return (static_cast<std::int64_t>(state.DarkWeight) << 32) ^
         static_cast<std::uint32_t>(state.NoDarkWeight);
}

}  // namespace

double FrameCache::Turn(const GalaxyState& state, const SharedSpeed& shared, double f) const {
  const double omega = static_cast<double>(state.DarkWeight) * shared.omegaDark +
                       static_cast<double>(state.NoDarkWeight) * shared.omegaNoDark;
  return f * omega;
}

void FrameCache::Prepare(const GalaxyState& state) {
  ClearUpperVectorState();
  rigidCount_ = std::max(state.StarCount, 0);
  differentialCount_ = std::max(state.StarCount, 1);
  const int count = std::max(differentialCount_, rigidCount_);
  runCount_ = 0;
  for (int k = 0; k < count; ++k) {
    const TStar& star = state.Stars[k + 1];
    const double c = std::cos(star.Phase);
    const double s = std::sin(star.Phase);
    const auto index = static_cast<std::size_t>(k);
    x0_[index] = state.Scale * (star.A * c * star.CosTilt - star.B * s * star.SinTilt);
    y0_[index] = state.Scale * (star.A * c * star.SinTilt + star.B * s * star.CosTilt);
    xq_[index] = state.Scale * (-star.A * s * star.CosTilt - star.B * c * star.SinTilt);
    yq_[index] = state.Scale * (-star.A * s * star.SinTilt + star.B * c * star.CosTilt);
    const double r = std::sqrt(star.X * star.X + star.Y * star.Y) * state.Scale;
    const double psi = PolarAngle(star.X, star.Y);
    a_[index] = r * std::cos(psi);
    b_[index] = r * std::sin(psi);
    kind_[index] = star.Kind;
    if (runCount_ == 0 ||
        star.OmegaDark != runs_[static_cast<std::size_t>(runCount_ - 1)].omegaDark ||
        star.OmegaNoDark != runs_[static_cast<std::size_t>(runCount_ - 1)].omegaNoDark) {
      runs_[static_cast<std::size_t>(runCount_++)] = {k, k, star.OmegaDark, star.OmegaNoDark};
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
                                           [[maybe_unused]] FrameGlyphs& glyphs) const {
#if STERNWIRBEL_HAS_FOUR_LANES
  if (vectorised_ && HasVectorUnit())
    return PlotTurnedFourAtATime(x0_.data(), xq_.data(), y0_.data(), yq_.data(), kind_.data(),
                                 first, end, cosTurn, sinTurn, cosInclination, glyphs);
#endif
  return static_cast<int>(first);
}

void FrameCache::PlotDifferential(const GalaxyState& state, double f, FrameGlyphs& glyphs) const {
  const double cosInclination = state.CosInclination;
  turnsElapsed_ = f;
  turnsWeights_ = WeightsKey(state);
  for (int run = 0; run < runCount_; ++run) {
    const SharedSpeed& shared = runs_[static_cast<std::size_t>(run)];
    const double turn = Turn(state, shared, f);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    turns_[static_cast<std::size_t>(run)] = {c, s};
    const int end = std::min(shared.end, differentialCount_);
    if (shared.first >= end) continue;
    const int rest =
        PlotDifferentialVectorised(static_cast<std::size_t>(shared.first),
                                   static_cast<std::size_t>(end), c, s, cosInclination, glyphs);
    for (int k = rest; k < end; ++k) {
      const auto i = static_cast<std::size_t>(k);
      glyphs.Add(DifferentialAt(i, c, s, cosInclination), kind_[i]);
    }
  }
}

void FrameCache::PlotRigid(const GalaxyState& state, double phi, FrameGlyphs& glyphs) const {
  const double cosInclination = state.CosInclination;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  int rest = 0;
#if STERNWIRBEL_HAS_FOUR_LANES
  if (vectorised_ && HasVectorUnit())
    rest =
        PlotRotatedFourAtATime(a_.data(), b_.data(), kind_.data(),
                               static_cast<std::size_t>(rigidCount_), c, s, cosInclination, glyphs);
#endif
  for (int k = rest; k < rigidCount_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    glyphs.Add(RigidAt(i, c, s, cosInclination), kind_[i]);
  }
}

void FrameCache::ObserveDifferential(const GalaxyState& state, double f, const SightScale& scale,
                                     FrameSight& sight) const {
  const bool sameTurns = turnsElapsed_ == f && turnsWeights_ == WeightsKey(state);
  for (int run = 0; run < runCount_; ++run) {
    const SharedSpeed& shared = runs_[static_cast<std::size_t>(run)];
    const int end = std::min(shared.end, differentialCount_);
    if (shared.first >= end) continue;
    TurnOfRun turn = turns_[static_cast<std::size_t>(run)];
    if (!sameTurns) {
      const double angle = Turn(state, shared, f);
      turn = {std::cos(angle), std::sin(angle)};
    }
    const double omega = static_cast<double>(state.DarkWeight) * shared.omegaDark +
                         static_cast<double>(state.NoDarkWeight) * shared.omegaNoDark;
    const double c = turn.cosTurn;
    const double s = turn.sinTurn;
    // A point at Phase + F moves at d/dF (x0 cos F + xq sin F, ...) = (xq cos F - x0 sin F, ...).
    ObserveStars(static_cast<std::size_t>(shared.first), static_cast<std::size_t>(end),
                 omega * scale.kmPerSecondPerPixelSpeed, scale, sight, [&](std::size_t i) {
                   return StarInSight{x0_[i] * c + xq_[i] * s, y0_[i] * c + yq_[i] * s,
                                      yq_[i] * c - y0_[i] * s};
                 });
  }
}

void FrameCache::ObserveRigid(const GalaxyState&, double phi, const SightScale& scale,
                              FrameSight& sight) const {
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  // The disc turned by phi has u = a cos - b sin, v = a sin + b cos; v moves at dv/dphi = u.
  ObserveStars(0, static_cast<std::size_t>(rigidCount_), scale.kmPerSecondPerPixelSpeed, scale,
               sight, [&](std::size_t i) {
                 const double u = a_[i] * c - b_[i] * s;
                 return StarInSight{u, a_[i] * s + b_[i] * c, u};
               });
}

void FrameCache::PrepareStill(const GalaxyState& state) {
  // Reading a record beyond the table raises a range error: the copy then stays out of date,
  // and the next redraw reads the records again and raises it again.
  stillCount_ = -1;
  for (int j = 1; j <= state.StarCount; ++j) {
    const TStar& star = state.Stars[j];
    const auto k = static_cast<std::size_t>(j - 1);
    stillX_[k] = state.Scale * star.X;
    stillY_[k] = star.Y;
    stillKind_[k] = star.Kind;
  }
  stillCount_ = std::max(state.StarCount, 0);
  stillVersion_ = state.StarTableVersion;
}

void FrameCache::PlotStill(const GalaxyState& state, FrameGlyphs& glyphs) {
  if (stillVersion_ != state.StarTableVersion || stillCount_ != std::max(state.StarCount, 0))
    PrepareStill(state);
  // MapToScreen(state, X, Y) with Scale X taken from the copy: the same products.
  const double yFactor = state.Scale * state.CosInclination;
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

ScreenPoint FrameCache::DifferentialPoint(const GalaxyState& state, int j, double f) const {
  const auto i = static_cast<std::size_t>(j - 1);
  const auto* run = std::find_if(runs_.begin(), runs_.begin() + runCount_,
                                 [j](const SharedSpeed& shared) { return j - 1 < shared.end; });
  const double turn = Turn(state, *run, f);
  return DifferentialAt(i, std::cos(turn), std::sin(turn), state.CosInclination);
}

ScreenPoint FrameCache::RigidPoint(const GalaxyState& state, int j, double phi) const {
  const auto i = static_cast<std::size_t>(j - 1);
  return RigidAt(i, std::cos(phi), std::sin(phi), state.CosInclination);
}

ScreenPoint FrameCache::StillPoint(const GalaxyState& state, int j) {
  const TStar& star = state.Stars[j];
  return MapToScreen(1.0, state.Scale * state.CosInclination, state.Scale * star.X, star.Y);
}

}  // namespace sternwirbel
