#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/raster.h"
#include "model/screenpoint.h"
#include "model/startable.h"
#include "model/tcolor.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace sternwirbel {

// The glyphs of one composed frame, in plotting order. They are recorded first (four at a time
// where the processor allows) and then drawn in one pass, giving the pixels of PlotStar for
// each glyph in order; and they are kept afterwards: they are where the frame lit pixels, so
// the picture can be made all black again by blackening those places, fetched ahead, instead
// of copying a black background over it. Allocates nothing.
class FrameGlyphs {
 public:
  // One glyph per star of the table fits; more are drawn at once as they come, and the list
  // then no longer describes the picture.
  static constexpr int kCapacity = StarTable::kLastIndex;

  // Starts the list of a new frame in picture, which is all black now. REQUIRES: picture
  // outlives the list's use until Draw, and width x height < 2^29.
  void Begin(Raster& picture, TColor starColor);
  // A glyph at `at`: for kind 0 a box in the picture's pen colour, otherwise a pixel in the
  // star colour (see PlotStar).
  void Add(ScreenPoint at, std::int32_t kind) {
    if (count_ == kCapacity) [[unlikely]]
      DrawAndForget();
    const std::int32_t cellX = std::clamp(at.px, 1, width_ - 1);
    const std::int32_t cellY = std::clamp(at.py, 1, height_ - 1);
    const bool inside = cellX == at.px && cellY == at.py;
    entries_[static_cast<std::size_t>(count_++)] =
        ((cellY * width_ + cellX) << kFlagBits) | (kind == 0 ? kBox : 0) | (inside ? 0 : kClipped);
    if (!inside) [[unlikely]]
      clippedPoints_[static_cast<std::size_t>(clippedCount_++)] = at;
  }
#if defined(__x86_64__)
  // The picture's bounds as vectors, taken once before a loop of AddFour or AddFourAt, so that
  // they stay in registers: the loop's stores into the list could otherwise be this list's
  // width and height, as far as the compiler can tell.
  struct FourBounds {
    __m128i one;
    __m128i lastX;
    __m128i lastY;
    __m128i width;
  };
  __attribute__((target("avx2"))) FourBounds BoundsForFour() const {
    return {_mm_set1_epi32(1), _mm_set1_epi32(width_ - 1), _mm_set1_epi32(height_ - 1),
            _mm_set1_epi32(width_)};
  }
  // Four glyphs, as Add(at (px[i], py[i]), kind[i]) for i = 0..3 in order. For code built for
  // AVX2; bounds are this list's BoundsForFour() since Begin.
  __attribute__((target("avx2"))) void AddFour(const FourBounds& bounds, __m128i px, __m128i py,
                                               const std::int32_t* kind);
  // Four glyphs at MapToScreen(1, yFactor, x, y), the same products and a conversion that
  // rounds as Round does (the current rounding mode, halves to even). False, with none added,
  // when one lies so far out that Round or the screen point's arithmetic would have to check
  // it: the caller then takes the scalar way, which raises what it must.
  __attribute__((target("avx2"))) bool AddFourAt(const FourBounds& bounds, __m256d x, __m256d y,
                                                 __m256d yFactor, const std::int32_t* kind);
#endif
  // A glyph of the kind's shape (see PlotStar) in its own colour, drawn after every star glyph
  // and over it, in the order added, and blackened with them. Beyond kMarkCapacity per frame
  // further ones are dropped. The teaching aids' marked stars and trails.
  static constexpr int kMarkCapacity = 512;
  void AddMark(ScreenPoint at, std::int32_t kind, TColor color) {
    if (markCount_ == kMarkCapacity) return;
    marks_[static_cast<std::size_t>(markCount_++)] = {at, kind == 0, PixelFromColor(color)};
  }

  // Draws the glyphs added since Begin into the picture. The list then describes it.
  void Draw();

  // Whether every lit pixel of picture lies in a glyph of this list: picture holds what Draw
  // left there.
  bool Describes(const Raster& picture) const {
    return picture_ != kNoPicture && picture_ == picture.ContentStamp();
  }
  // Blackens the places of the glyphs in picture, which is then all black.
  // REQUIRES: Describes(picture).
  void Blacken(Raster& picture) const;

 private:
  // An entry is the pixel offset of the bottom-right corner of the glyph's 2 x 2 cell, moved
  // inside the picture (so the cell covers whatever of the glyph lies inside), times four,
  // plus the flags below. A clipped glyph's place is kept among clippedPoints_, in order.
  static constexpr std::int32_t kBox = 1;
  static constexpr std::int32_t kClipped = 2;
  static constexpr int kFlagBits = 2;
  static constexpr std::uint64_t kNoPicture = 0;  // no raster has stamp 0

  struct Mark {
    ScreenPoint at;
    bool box;
    Pixel pixel;
  };

  // Draws the entries, keeping them.
  void DrawEntries();
  // Draws the marks over them, keeping them.
  void DrawMarks();
  // The pixels a mark covers that lie in the picture, as (x, y) pairs to visit.
  template <class Visit>
  static void ForMarkPixels(const Mark& mark, int width, int height, Visit&& visit);
  // Draws the entries and starts the list anew, which then no longer describes the picture.
  void DrawAndForget();

  Raster* target_ = nullptr;
  TColor starColor_ = 0;
  int width_ = 0;
  int height_ = 0;
  int count_ = 0;
  int clippedCount_ = 0;
  int markCount_ = 0;
  bool lost_ = false;  // more glyphs than fit: some were drawn and forgotten
  std::uint64_t picture_ = kNoPicture;
  std::array<std::int32_t, kCapacity> entries_;
  std::array<ScreenPoint, kCapacity> clippedPoints_;
  std::array<Mark, kMarkCapacity> marks_;
};

#if defined(__x86_64__)
[[gnu::always_inline]] __attribute__((target("avx2"))) inline void FrameGlyphs::AddFour(
    const FourBounds& bounds, __m128i px, __m128i py, const std::int32_t* kind) {
  alignas(16) std::int32_t x[4];
  alignas(16) std::int32_t y[4];
  if (count_ > kCapacity - 4) [[unlikely]] {
    _mm_store_si128(reinterpret_cast<__m128i*>(x), px);
    _mm_store_si128(reinterpret_cast<__m128i*>(y), py);
    for (int i = 0; i < 4; ++i) Add({x[i], y[i]}, kind[i]);
    return;
  }
  const __m128i cellX = _mm_min_epi32(_mm_max_epi32(px, bounds.one), bounds.lastX);
  const __m128i cellY = _mm_min_epi32(_mm_max_epi32(py, bounds.one), bounds.lastY);
  const __m128i cell = _mm_add_epi32(_mm_mullo_epi32(cellY, bounds.width), cellX);
  const __m128i inside = _mm_and_si128(_mm_cmpeq_epi32(cellX, px), _mm_cmpeq_epi32(cellY, py));
  const __m128i box = _mm_and_si128(
      _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kind)), _mm_setzero_si128()),
      _mm_set1_epi32(kBox));
  const __m128i clipped = _mm_andnot_si128(inside, _mm_set1_epi32(kClipped));
  const __m128i entry = _mm_or_si128(_mm_slli_epi32(cell, kFlagBits), _mm_or_si128(box, clipped));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(entries_.data() + count_), entry);
  count_ += 4;
  const int insideLanes = _mm_movemask_ps(_mm_castsi128_ps(inside));
  if (insideLanes != 0xF) [[unlikely]] {
    _mm_store_si128(reinterpret_cast<__m128i*>(x), px);
    _mm_store_si128(reinterpret_cast<__m128i*>(y), py);
    for (int i = 0; i < 4; ++i) {
      if ((insideLanes & (1 << i)) == 0)
        clippedPoints_[static_cast<std::size_t>(clippedCount_++)] = {x[i], y[i]};
    }
  }
}

[[gnu::always_inline]] __attribute__((target("avx2"))) inline bool FrameGlyphs::AddFourAt(
    const FourBounds& bounds, __m256d x, __m256d y, __m256d yFactor, const std::int32_t* kind) {
  // Below 2^30 pixels from the centre a value rounds into 32 bits, and 300 plus or minus it
  // cannot overflow; not a number fails the comparison too.
  constexpr double kSafeOffset = 1 << 30;
  const __m256d down = _mm256_mul_pd(yFactor, y);
  const __m256d sign = _mm256_set1_pd(-0.0);
  const __m256d limit = _mm256_set1_pd(kSafeOffset);
  const __m256d safe =
      _mm256_and_pd(_mm256_cmp_pd(_mm256_andnot_pd(sign, x), limit, _CMP_LT_OQ),
                    _mm256_cmp_pd(_mm256_andnot_pd(sign, down), limit, _CMP_LT_OQ));
  if (_mm256_movemask_pd(safe) != 0xF) [[unlikely]]
    return false;
  const __m128i centre = _mm_set1_epi32(ScreenCentre);
  AddFour(bounds, _mm_add_epi32(centre, _mm256_cvtpd_epi32(x)),
          _mm_sub_epi32(centre, _mm256_cvtpd_epi32(down)), kind);
  return true;
}
#endif

}  // namespace sternwirbel
