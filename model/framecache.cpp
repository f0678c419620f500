#include "model/framecache.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "model/frameglyphs.h"
#include "model/galaxystate.h"
#include "model/mapping.h"
#include "model/polarangle.h"
#include "model/vectorstate.h"

namespace sternwirbel {

namespace {

#if defined(__x86_64__)
const bool kHasAvx2 = __builtin_cpu_supports("avx2");

// Below this many pixels from the centre a value rounds into 32 bits and the screen point
// 300 + it or 300 - it cannot overflow, so four stars need none of Round's and the checked
// arithmetic's tests; a star at or beyond it (or not a number) goes the scalar way.
constexpr double kSafeOffset = 1 << 30;

__attribute__((target("avx2"))) inline bool WithinSafeRange(__m256d x, __m256d y) {
  const __m256d sign = _mm256_set1_pd(-0.0);
  const __m256d limit = _mm256_set1_pd(kSafeOffset);
  const __m256d safe = _mm256_and_pd(_mm256_cmp_pd(_mm256_andnot_pd(sign, x), limit, _CMP_LT_OQ),
                                     _mm256_cmp_pd(_mm256_andnot_pd(sign, y), limit, _CMP_LT_OQ));
  return _mm256_movemask_pd(safe) == 0xF;
}

// Four stars at pixel offsets (x, y) from the centre before the inclination, plotted as
// Plot(MapToScreen(1, cosInclination, x, y), kind) would: the same products, and conversions
// that round as Round does (the current rounding mode, halves to even). False, with nothing
// plotted, when a star lies beyond the safe range.
__attribute__((target("avx2"))) inline bool PlotFourAtOffsets(__m256d x, __m256d y,
                                                              __m256d cosInclination,
                                                              const std::int32_t* kind,
                                                              FrameGlyphs& glyphs) {
  const __m256d down = _mm256_mul_pd(cosInclination, y);
  if (!WithinSafeRange(x, down)) [[unlikely]]
    return false;
  const __m128i centre = _mm_set1_epi32(ScreenCentre);
  glyphs.AddFour(_mm_add_epi32(centre, _mm256_cvtpd_epi32(x)),
                 _mm_sub_epi32(centre, _mm256_cvtpd_epi32(down)), kind);
  return true;
}

// Stars first..end-1 turned on their ellipses: x = x0 cos + xq sin, y = y0 cos + yq sin, four
// at a time. Returns the first star not plotted (the last few, or from a star beyond the safe
// range on), for the scalar way.
__attribute__((target("avx2"))) int PlotTurnedFourAtATime(
    const double* x0, const double* xq, const double* y0, const double* yq,
    const std::int32_t* kind, std::size_t first, std::size_t end, double cosTurn, double sinTurn,
    double cosInclination, FrameGlyphs& glyphs) {
  const __m256d c = _mm256_set1_pd(cosTurn);
  const __m256d s = _mm256_set1_pd(sinTurn);
  const __m256d inclination = _mm256_set1_pd(cosInclination);
  std::size_t k = first;
  for (; k + 4 <= end; k += 4) {
    const __m256d x = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(x0 + k), c),
                                    _mm256_mul_pd(_mm256_loadu_pd(xq + k), s));
    const __m256d y = _mm256_add_pd(_mm256_mul_pd(_mm256_loadu_pd(y0 + k), c),
                                    _mm256_mul_pd(_mm256_loadu_pd(yq + k), s));
    if (!PlotFourAtOffsets(x, y, inclination, kind + k, glyphs)) break;
  }
  return static_cast<int>(k);
}

// Stars 0..count-1 of the rigid disc: u = a cos - b sin, v = a sin + b cos.
__attribute__((target("avx2"))) int PlotRotatedFourAtATime(const double* a, const double* b,
                                                           const std::int32_t* kind,
                                                           std::size_t count, double cosPhi,
                                                           double sinPhi, double cosInclination,
                                                           FrameGlyphs& glyphs) {
  const __m256d c = _mm256_set1_pd(cosPhi);
  const __m256d s = _mm256_set1_pd(sinPhi);
  const __m256d inclination = _mm256_set1_pd(cosInclination);
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    const __m256d ak = _mm256_loadu_pd(a + k);
    const __m256d bk = _mm256_loadu_pd(b + k);
    const __m256d u = _mm256_sub_pd(_mm256_mul_pd(ak, c), _mm256_mul_pd(bk, s));
    const __m256d v = _mm256_add_pd(_mm256_mul_pd(ak, s), _mm256_mul_pd(bk, c));
    if (!PlotFourAtOffsets(u, v, inclination, kind + k, glyphs)) break;
  }
  return static_cast<int>(k);
}
#endif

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

int FrameCache::PlotDifferentialVectorised(std::size_t first, std::size_t end, double cosTurn,
                                           double sinTurn, double cosInclination,
                                           FrameGlyphs& glyphs) const {
#if defined(__x86_64__)
  if (vectorised_ && kHasAvx2)
    return PlotTurnedFourAtATime(x0_.data(), xq_.data(), y0_.data(), yq_.data(), kind_.data(),
                                 first, end, cosTurn, sinTurn, cosInclination, glyphs);
#endif
  return static_cast<int>(first);
}

void FrameCache::PlotDifferential(const GalaxyState& state, double f, FrameGlyphs& glyphs) const {
  const double cosInclination = state.CosInclination;
  for (int run = 0; run < runCount_; ++run) {
    const SharedSpeed& shared = runs_[static_cast<std::size_t>(run)];
    const double turn = Turn(state, shared, f);
    const double c = std::cos(turn);
    const double s = std::sin(turn);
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
#if defined(__x86_64__)
  if (vectorised_ && kHasAvx2)
    rest =
        PlotRotatedFourAtATime(a_.data(), b_.data(), kind_.data(),
                               static_cast<std::size_t>(rigidCount_), c, s, cosInclination, glyphs);
#endif
  for (int k = rest; k < rigidCount_; ++k) {
    const auto i = static_cast<std::size_t>(k);
    glyphs.Add(RigidAt(i, c, s, cosInclination), kind_[i]);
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

}  // namespace sternwirbel
