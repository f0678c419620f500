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

// What ObserveStars does, four stars at a time: the scale's constants as lanes.
struct FourSightScale {
  bool colouring;
  bool slit;
  lanes::FourDoubles speedFactor;  // km/s per pixel speed, the run's angular speed folded in
  lanes::FourDoubles stepsPerKmPerSecond;
  lanes::FourDoubles rowFactor;
  lanes::FourDoubles kpcPerPixel;
  lanes::FourInts minStep;
  lanes::FourInts maxStep;
  // A star's rounded rowFactor y, r, lies in the slit's rows top..bottom-1 (row 300 - r) when
  // r - lowestInSlit and highestInSlit - r are both not negative.
  lanes::FourInts lowestInSlit;
  lanes::FourInts highestInSlit;
};

STERNWIRBEL_FOUR_LANES FourSightScale FourLanesOf(const SightScale& scale, double speedFactor) {
  using namespace lanes;
  return {scale.restColour != nullptr,
          scale.slitBottom > scale.slitTop,
          Splat(speedFactor),
          Splat(scale.stepsPerKmPerSecond),
          Splat(scale.rowFactor),
          Splat(scale.kpcPerPixel),
          Splat(static_cast<std::int32_t>(-scale.maxStep)),
          Splat(static_cast<std::int32_t>(scale.maxStep)),
          Splat(static_cast<std::int32_t>(ScreenCentre + 1 - scale.slitBottom)),
          Splat(static_cast<std::int32_t>(ScreenCentre - scale.slitTop))};
}

// Stars k..k+3 at (y, in-plane vertical velocity vy) into sight as ObserveStars puts them: their
// Doppler colours, and, as bits 0..3 of *inSlit, the lanes whose row lies in the slit. False,
// with nothing written, when a lane is out of the rounding's range: the scalar way then takes
// over and raises the range error Round raises. Clamping the rounded step equals rounding the
// clamped one, the bounds being whole.
[[gnu::always_inline]] STERNWIRBEL_FOUR_LANES inline bool ObserveFour(
    const FourSightScale& four, const SightScale& scale, std::size_t k, lanes::FourDoubles y,
    lanes::FourDoubles vy, FrameSight& sight, int* inSlit) {
  using namespace lanes;
  const FourDoubles step = Mul(Mul(vy, four.speedFactor), four.stepsPerKmPerSecond);
  const FourDoubles row = Mul(four.rowFactor, y);
  if (!AllWithin(step, row, 2147483647.0)) return false;
  if (four.colouring) {
    // Pixels are 32-bit words, signed or not alike to the vector unit.
    const FourInts steps = Min(Max(RoundToInts(step), four.minStep), four.maxStep);
    Store(reinterpret_cast<std::int32_t*>(sight.Colours.data() + k),
          Gather(reinterpret_cast<const std::int32_t*>(scale.restColour), steps));
  }
  *inSlit = 0;
  if (four.slit) {
    const FourInts r = RoundToInts(row);
    *inSlit = ~SignBits(Or(Sub(r, four.lowestInSlit), Sub(four.highestInSlit, r))) & 0xF;
  }
  return true;
}

// The lanes set in inSlit (bits 0..3) as slit points, in lane order, at (x, vy) as ObserveStars
// adds them. Without a branch on the lanes: a star lies in the slit or not at random, and a
// mispredicted branch a star cost more than the whole point. Every lane's point is written at
// the next free place and only those in the slit are counted, so the places written lie below
// the star's own index: inside the table, however many stars are in the slit.
[[gnu::always_inline]] STERNWIRBEL_FOUR_LANES inline void AddSlitPoints(
    const FourSightScale& four, lanes::FourDoubles x, lanes::FourDoubles vy, int inSlit,
    FrameSight& sight) {
  using namespace lanes;
  alignas(32) double kpc[4];
  alignas(32) double speed[4];
  Store(kpc, Mul(x, four.kpcPerPixel));
  Store(speed, Mul(vy, four.speedFactor));
  int count = sight.SlitCount;
  for (int lane = 0; lane < 4; ++lane) {
    sight.Slit[static_cast<std::size_t>(count)] = {static_cast<float>(kpc[lane]),
                                                   static_cast<float>(speed[lane])};
    count += (inSlit >> lane) & 1;
  }
  sight.SlitCount = count;
}

// Observes stars first..end-1 turned on their ellipses (see PlotTurnedFourAtATime), as
// ObserveStars with x = x0 cos + xq sin, y = y0 cos + yq sin, vy = yq cos - y0 sin. Returns the
// first star not observed, for the scalar way.
STERNWIRBEL_FOUR_LANES std::size_t ObserveTurnedFourAtATime(
    const double* x0, const double* xq, const double* y0, const double* yq, std::size_t first,
    std::size_t end, double cosTurn, double sinTurn, double speedFactor, const SightScale& scale,
    FrameSight& sight) {
  using namespace lanes;
  const FourSightScale four = FourLanesOf(scale, speedFactor);
  const FourDoubles c = Splat(cosTurn);
  const FourDoubles s = Splat(sinTurn);
  std::size_t k = first;
  for (; k + 4 <= end; k += 4) {
    const FourDoubles y0k = Load(y0 + k);
    const FourDoubles yqk = Load(yq + k);
    const FourDoubles vy = Sub(Mul(yqk, c), Mul(y0k, s));
    int inSlit;
    if (!ObserveFour(four, scale, k, Add(Mul(y0k, c), Mul(yqk, s)), vy, sight, &inSlit)) break;
    if (four.slit) {
      const FourDoubles x = Add(Mul(Load(x0 + k), c), Mul(Load(xq + k), s));
      AddSlitPoints(four, x, vy, inSlit, sight);
    }
  }
  return k;
}

// Observes stars 0..count-1 of the rigid disc (see PlotRotatedFourAtATime), as ObserveStars with
// x = vy = a cos - b sin, y = a sin + b cos.
STERNWIRBEL_FOUR_LANES std::size_t ObserveRotatedFourAtATime(const double* a, const double* b,
                                                            std::size_t count, double cosPhi,
                                                            double sinPhi, double speedFactor,
                                                            const SightScale& scale,
                                                            FrameSight& sight) {
  using namespace lanes;
  const FourSightScale four = FourLanesOf(scale, speedFactor);
  const FourDoubles c = Splat(cosPhi);
  const FourDoubles s = Splat(sinPhi);
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    const FourDoubles ak = Load(a + k);
    const FourDoubles bk = Load(b + k);
    const FourDoubles u = Sub(Mul(ak, c), Mul(bk, s));
    int inSlit;
    if (!ObserveFour(four, scale, k, Add(Mul(ak, s), Mul(bk, c)), u, sight, &inSlit)) break;
    if (four.slit) AddSlitPoints(four, u, u, inSlit, sight);
  }
  return k;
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
    const double speedFactor = omega * scale.kmPerSecondPerPixelSpeed;
    std::size_t rest = static_cast<std::size_t>(shared.first);
#if STERNWIRBEL_HAS_FOUR_LANES
    if (vectorised_ && HasVectorUnit())
      rest = ObserveTurnedFourAtATime(x0_.data(), xq_.data(), y0_.data(), yq_.data(), rest,
                                      static_cast<std::size_t>(end), c, s, speedFactor, scale,
                                      sight);
#endif
    // A point at Phase + F moves at d/dF (x0 cos F + xq sin F, ...) = (xq cos F - x0 sin F, ...).
    ObserveStars(rest, static_cast<std::size_t>(end), speedFactor, scale, sight, [&](std::size_t i) {
                   return StarInSight{x0_[i] * c + xq_[i] * s, y0_[i] * c + yq_[i] * s,
                                      yq_[i] * c - y0_[i] * s};
                 });
  }
}

void FrameCache::ObserveRigid(const GalaxyState&, double phi, const SightScale& scale,
                              FrameSight& sight) const {
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  std::size_t rest = 0;
#if STERNWIRBEL_HAS_FOUR_LANES
  if (vectorised_ && HasVectorUnit())
    rest = ObserveRotatedFourAtATime(a_.data(), b_.data(), static_cast<std::size_t>(rigidCount_), c,
                                     s, scale.kmPerSecondPerPixelSpeed, scale, sight);
#endif
  // The disc turned by phi has u = a cos - b sin, v = a sin + b cos; v moves at dv/dphi = u.
  ObserveStars(rest, static_cast<std::size_t>(rigidCount_), scale.kmPerSecondPerPixelSpeed, scale,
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
