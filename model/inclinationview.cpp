#include "model/inclinationview.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "model/composeframe.h"
#include "model/mapping.h"
#include "model/vectorstate.h"

namespace sternwirbel {

namespace {

#if defined(__x86_64__)
// Stars 1..StarCount at MapToScreen(state, X, Y), four at a time. Returns the first star left
// to the scalar way: the last few, or all from a star too far out for the short way on.
__attribute__((target("avx2"))) int AddStillStarsFourAtATime(const GalaxyState& state,
                                                             FrameGlyphs& glyphs) {
  const __m256d scale = _mm256_set1_pd(state.Scale);
  const __m256d yFactor = _mm256_set1_pd(state.Scale * state.CosInclination);
  const FrameGlyphs::FourBounds bounds = glyphs.BoundsForFour();
  int j = 1;
  for (; j + 3 <= state.StarCount; j += 4) {
    const TStar& a = state.Stars[j];
    const TStar& b = state.Stars[j + 1];
    const TStar& c = state.Stars[j + 2];
    const TStar& d = state.Stars[j + 3];
    alignas(16) const std::int32_t kind[4] = {a.Kind, b.Kind, c.Kind, d.Kind};
    const __m256d x = _mm256_mul_pd(scale, _mm256_set_pd(d.X, c.X, b.X, a.X));
    if (!glyphs.AddFourAt(bounds, x, _mm256_set_pd(d.Y, c.Y, b.Y, a.Y), yFactor, kind)) break;
  }
  return j;
}
#endif

}  // namespace

double CosInclinationFor(int degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

void ApplyInclination(GalaxyState& state, WindowHost& host, int degrees) {
  state.CosInclination = CosInclinationFor(degrees);
  if (!state.StillView) return;
  ComposeFrame(state, host, [&state](FrameGlyphs& glyphs) {
    int j = 1;
#if defined(__x86_64__)
    if (HasAvx2()) j = AddStillStarsFourAtATime(state, glyphs);
#endif
    for (; j <= state.StarCount; ++j) {
      const TStar& star = state.Stars[j];
      glyphs.Add(MapToScreen(state, star.X, star.Y), star.Kind);
    }
  });
}

}  // namespace sternwirbel
