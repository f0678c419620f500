#pragma once

// Four doubles and four 32-bit integers as one value, for the frame path's four-stars-at-a-time
// code, which is written once for the two vector units it runs on:
//  - AVX2 on x86-64, chosen at run time (HasVectorUnit): a function that uses these values
//    carries STERNWIRBEL_FOUR_LANES, so the rest of the build stays baseline x86-64;
//  - WebAssembly's 128-bit vectors, in a build made with -msimd128 (an engine without them
//    refuses the whole module, so such a build always has them).
// Every operation gives, lane by lane, the IEEE result of the scalar one (no fused multiply-add,
// no reassociation): four-at-a-time pixels are one-at-a-time pixels.
// STERNWIRBEL_HAS_FOUR_LANES is 1 where the build has either unit, otherwise 0 and nothing below
// is declared.

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#define STERNWIRBEL_HAS_FOUR_LANES 1
#define STERNWIRBEL_FOUR_LANES __attribute__((target("avx2")))
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#define STERNWIRBEL_HAS_FOUR_LANES 1
#define STERNWIRBEL_FOUR_LANES
#else
#define STERNWIRBEL_HAS_FOUR_LANES 0
#endif

#if STERNWIRBEL_HAS_FOUR_LANES

// Every operation is inlined into its caller, which must carry STERNWIRBEL_FOUR_LANES too.
#define STERNWIRBEL_LANE_OP [[gnu::always_inline]] STERNWIRBEL_FOUR_LANES inline

namespace sternwirbel::lanes {

#if defined(__x86_64__)
struct FourDoubles {
  __m256d v;
};
struct FourInts {
  __m128i v;
};

STERNWIRBEL_LANE_OP FourDoubles Splat(double value) { return {_mm256_set1_pd(value)}; }
STERNWIRBEL_LANE_OP FourDoubles Load(const double* from) { return {_mm256_loadu_pd(from)}; }
STERNWIRBEL_LANE_OP void Store(double* to, FourDoubles a) { _mm256_storeu_pd(to, a.v); }
STERNWIRBEL_LANE_OP FourDoubles Add(FourDoubles a, FourDoubles b) {
  return {_mm256_add_pd(a.v, b.v)};
}
STERNWIRBEL_LANE_OP FourDoubles Sub(FourDoubles a, FourDoubles b) {
  return {_mm256_sub_pd(a.v, b.v)};
}
STERNWIRBEL_LANE_OP FourDoubles Mul(FourDoubles a, FourDoubles b) {
  return {_mm256_mul_pd(a.v, b.v)};
}
// The lesser and the greater of each lane's pair. REQUIRES: numbers, not NaN.
STERNWIRBEL_LANE_OP FourDoubles Min(FourDoubles a, FourDoubles b) {
  return {_mm256_min_pd(a.v, b.v)};
}
STERNWIRBEL_LANE_OP FourDoubles Max(FourDoubles a, FourDoubles b) {
  return {_mm256_max_pd(a.v, b.v)};
}
// Whether every lane of a and of b lies strictly between -limit and limit (not a number does
// not).
STERNWIRBEL_LANE_OP bool AllWithin(FourDoubles a, FourDoubles b, double limit) {
  const __m256d sign = _mm256_set1_pd(-0.0);
  const __m256d bound = _mm256_set1_pd(limit);
  const __m256d within =
      _mm256_and_pd(_mm256_cmp_pd(_mm256_andnot_pd(sign, a.v), bound, _CMP_LT_OQ),
                    _mm256_cmp_pd(_mm256_andnot_pd(sign, b.v), bound, _CMP_LT_OQ));
  return _mm256_movemask_pd(within) == 0xF;
}
// Each lane rounded as Round does: to the nearest integer, halves to even (the current
// rounding mode, which the program leaves at its default). REQUIRES: AllWithin 2^31.
STERNWIRBEL_LANE_OP FourInts RoundToInts(FourDoubles a) { return {_mm256_cvtpd_epi32(a.v)}; }

STERNWIRBEL_LANE_OP FourInts Splat(std::int32_t value) { return {_mm_set1_epi32(value)}; }
STERNWIRBEL_LANE_OP FourInts Load(const std::int32_t* from) {
  return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(from))};
}
STERNWIRBEL_LANE_OP void Store(std::int32_t* to, FourInts a) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), a.v);
}
// The four lanes as four bytes. REQUIRES: every lane within 0..255.
STERNWIRBEL_LANE_OP void StoreBytes(std::uint8_t* to, FourInts a) {
  const __m128i lowBytes =
      _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  _mm_storeu_si32(to, _mm_shuffle_epi8(a.v, lowBytes));
}
STERNWIRBEL_LANE_OP FourInts Add(FourInts a, FourInts b) { return {_mm_add_epi32(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Sub(FourInts a, FourInts b) { return {_mm_sub_epi32(a.v, b.v)}; }
// The low 32 bits of each product.
STERNWIRBEL_LANE_OP FourInts Mul(FourInts a, FourInts b) { return {_mm_mullo_epi32(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Min(FourInts a, FourInts b) { return {_mm_min_epi32(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Max(FourInts a, FourInts b) { return {_mm_max_epi32(a.v, b.v)}; }
// All ones in a lane where a equals b, zero elsewhere.
STERNWIRBEL_LANE_OP FourInts Equal(FourInts a, FourInts b) { return {_mm_cmpeq_epi32(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts And(FourInts a, FourInts b) { return {_mm_and_si128(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Or(FourInts a, FourInts b) { return {_mm_or_si128(a.v, b.v)}; }
// The bits of value where mask has none.
STERNWIRBEL_LANE_OP FourInts Unmasked(FourInts mask, FourInts value) {
  return {_mm_andnot_si128(mask.v, value.v)};
}
template <int kBits>
STERNWIRBEL_LANE_OP FourInts ShiftLeft(FourInts a) {
  return {_mm_slli_epi32(a.v, kBits)};
}
// The sign bits of the four lanes, lane i as bit i.
STERNWIRBEL_LANE_OP int SignBits(FourInts a) { return _mm_movemask_ps(_mm_castsi128_ps(a.v)); }
// table[index] lane by lane. REQUIRES: every index within the table.
STERNWIRBEL_LANE_OP FourInts Gather(const std::int32_t* table, FourInts index) {
  return {_mm_i32gather_epi32(table, index.v, 4)};
}

// The IEEE quotient and square root, lane by lane.
STERNWIRBEL_LANE_OP FourDoubles Div(FourDoubles a, FourDoubles b) {
  return {_mm256_div_pd(a.v, b.v)};
}
STERNWIRBEL_LANE_OP FourDoubles Sqrt(FourDoubles a) { return {_mm256_sqrt_pd(a.v)}; }
// Whether every lane is greater than zero (not a number is not).
STERNWIRBEL_LANE_OP bool AllPositive(FourDoubles a) {
  return _mm256_movemask_pd(_mm256_cmp_pd(a.v, _mm256_setzero_pd(), _CMP_GT_OQ)) == 0xF;
}
// Each lane rounded toward zero, as a cast to an integer does. REQUIRES: every lane within
// (-2^31, 2^31).
STERNWIRBEL_LANE_OP FourInts TruncateToInts(FourDoubles a) { return {_mm256_cvttpd_epi32(a.v)}; }
// Each lane exactly.
STERNWIRBEL_LANE_OP FourDoubles ToDoubles(FourInts a) { return {_mm256_cvtepi32_pd(a.v)}; }
// Four rows of four doubles as four columns: lane i of column c is rows[i][c].
STERNWIRBEL_LANE_OP void LoadColumns(const double* const rows[4], FourDoubles columns[4]) {
  const __m256d r0 = _mm256_loadu_pd(rows[0]);
  const __m256d r1 = _mm256_loadu_pd(rows[1]);
  const __m256d r2 = _mm256_loadu_pd(rows[2]);
  const __m256d r3 = _mm256_loadu_pd(rows[3]);
  const __m256d even01 = _mm256_unpacklo_pd(r0, r1);  // r0[0] r1[0] r0[2] r1[2]
  const __m256d odd01 = _mm256_unpackhi_pd(r0, r1);
  const __m256d even23 = _mm256_unpacklo_pd(r2, r3);
  const __m256d odd23 = _mm256_unpackhi_pd(r2, r3);
  columns[0].v = _mm256_permute2f128_pd(even01, even23, 0x20);
  columns[1].v = _mm256_permute2f128_pd(odd01, odd23, 0x20);
  columns[2].v = _mm256_permute2f128_pd(even01, even23, 0x31);
  columns[3].v = _mm256_permute2f128_pd(odd01, odd23, 0x31);
}

#else  // WebAssembly: two 128-bit halves of two doubles each

struct FourDoubles {
  v128_t low;   // lanes 0 and 1
  v128_t high;  // lanes 2 and 3
};
struct FourInts {
  v128_t v;
};

STERNWIRBEL_LANE_OP FourDoubles Splat(double value) {
  const v128_t both = wasm_f64x2_splat(value);
  return {both, both};
}
STERNWIRBEL_LANE_OP FourDoubles Load(const double* from) {
  return {wasm_v128_load(from), wasm_v128_load(from + 2)};
}
STERNWIRBEL_LANE_OP void Store(double* to, FourDoubles a) {
  wasm_v128_store(to, a.low);
  wasm_v128_store(to + 2, a.high);
}
STERNWIRBEL_LANE_OP FourDoubles Add(FourDoubles a, FourDoubles b) {
  return {wasm_f64x2_add(a.low, b.low), wasm_f64x2_add(a.high, b.high)};
}
STERNWIRBEL_LANE_OP FourDoubles Sub(FourDoubles a, FourDoubles b) {
  return {wasm_f64x2_sub(a.low, b.low), wasm_f64x2_sub(a.high, b.high)};
}
STERNWIRBEL_LANE_OP FourDoubles Mul(FourDoubles a, FourDoubles b) {
  return {wasm_f64x2_mul(a.low, b.low), wasm_f64x2_mul(a.high, b.high)};
}
STERNWIRBEL_LANE_OP FourDoubles Min(FourDoubles a, FourDoubles b) {
  return {wasm_f64x2_pmin(a.low, b.low), wasm_f64x2_pmin(a.high, b.high)};
}
STERNWIRBEL_LANE_OP FourDoubles Max(FourDoubles a, FourDoubles b) {
  return {wasm_f64x2_pmax(a.low, b.low), wasm_f64x2_pmax(a.high, b.high)};
}
STERNWIRBEL_LANE_OP bool AllWithin(FourDoubles a, FourDoubles b, double limit) {
  const v128_t bound = wasm_f64x2_splat(limit);
  const v128_t within = wasm_v128_and(wasm_v128_and(wasm_f64x2_lt(wasm_f64x2_abs(a.low), bound),
                                                    wasm_f64x2_lt(wasm_f64x2_abs(a.high), bound)),
                                      wasm_v128_and(wasm_f64x2_lt(wasm_f64x2_abs(b.low), bound),
                                                    wasm_f64x2_lt(wasm_f64x2_abs(b.high), bound)));
  return wasm_i64x2_all_true(within);
}
// WebAssembly always rounds to nearest with halves to even; `nearest` makes each lane a whole
// number that way, and the conversion then only drops the zero fraction.
STERNWIRBEL_LANE_OP FourInts RoundToInts(FourDoubles a) {
  const v128_t low = wasm_i32x4_trunc_sat_f64x2_zero(wasm_f64x2_nearest(a.low));
  const v128_t high = wasm_i32x4_trunc_sat_f64x2_zero(wasm_f64x2_nearest(a.high));
  return {wasm_i32x4_shuffle(low, high, 0, 1, 4, 5)};
}

STERNWIRBEL_LANE_OP FourInts Splat(std::int32_t value) { return {wasm_i32x4_splat(value)}; }
STERNWIRBEL_LANE_OP FourInts Load(const std::int32_t* from) { return {wasm_v128_load(from)}; }
STERNWIRBEL_LANE_OP void Store(std::int32_t* to, FourInts a) { wasm_v128_store(to, a.v); }
STERNWIRBEL_LANE_OP void StoreBytes(std::uint8_t* to, FourInts a) {
  const v128_t lowBytes =
      wasm_i8x16_shuffle(a.v, a.v, 0, 4, 8, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  wasm_v128_store32_lane(to, lowBytes, 0);
}
STERNWIRBEL_LANE_OP FourInts Add(FourInts a, FourInts b) { return {wasm_i32x4_add(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Sub(FourInts a, FourInts b) { return {wasm_i32x4_sub(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Mul(FourInts a, FourInts b) { return {wasm_i32x4_mul(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Min(FourInts a, FourInts b) { return {wasm_i32x4_min(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Max(FourInts a, FourInts b) { return {wasm_i32x4_max(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Equal(FourInts a, FourInts b) { return {wasm_i32x4_eq(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts And(FourInts a, FourInts b) { return {wasm_v128_and(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Or(FourInts a, FourInts b) { return {wasm_v128_or(a.v, b.v)}; }
STERNWIRBEL_LANE_OP FourInts Unmasked(FourInts mask, FourInts value) {
  return {wasm_v128_andnot(value.v, mask.v)};  // value & ~mask
}
template <int kBits>
STERNWIRBEL_LANE_OP FourInts ShiftLeft(FourInts a) {
  return {wasm_i32x4_shl(a.v, kBits)};
}
STERNWIRBEL_LANE_OP int SignBits(FourInts a) { return static_cast<int>(wasm_i32x4_bitmask(a.v)); }
STERNWIRBEL_LANE_OP FourInts Gather(const std::int32_t* table, FourInts index) {
  return {wasm_i32x4_make(
      table[wasm_i32x4_extract_lane(index.v, 0)], table[wasm_i32x4_extract_lane(index.v, 1)],
      table[wasm_i32x4_extract_lane(index.v, 2)], table[wasm_i32x4_extract_lane(index.v, 3)])};
}

STERNWIRBEL_LANE_OP FourDoubles Div(FourDoubles a, FourDoubles b) {
  return {wasm_f64x2_div(a.low, b.low), wasm_f64x2_div(a.high, b.high)};
}
STERNWIRBEL_LANE_OP FourDoubles Sqrt(FourDoubles a) {
  return {wasm_f64x2_sqrt(a.low), wasm_f64x2_sqrt(a.high)};
}
STERNWIRBEL_LANE_OP bool AllPositive(FourDoubles a) {
  const v128_t zero = wasm_f64x2_splat(0.0);
  return wasm_i64x2_all_true(
      wasm_v128_and(wasm_f64x2_gt(a.low, zero), wasm_f64x2_gt(a.high, zero)));
}
STERNWIRBEL_LANE_OP FourInts TruncateToInts(FourDoubles a) {
  return {wasm_i32x4_shuffle(wasm_i32x4_trunc_sat_f64x2_zero(a.low),
                             wasm_i32x4_trunc_sat_f64x2_zero(a.high), 0, 1, 4, 5)};
}
STERNWIRBEL_LANE_OP FourDoubles ToDoubles(FourInts a) {
  return {wasm_f64x2_convert_low_i32x4(a.v),
          wasm_f64x2_convert_low_i32x4(wasm_i32x4_shuffle(a.v, a.v, 2, 3, 2, 3))};
}
STERNWIRBEL_LANE_OP void LoadColumns(const double* const rows[4], FourDoubles columns[4]) {
  for (int half = 0; half < 4; half += 2) {
    const v128_t r0 = wasm_v128_load(rows[0] + half);  // rows[0][half], rows[0][half + 1]
    const v128_t r1 = wasm_v128_load(rows[1] + half);
    const v128_t r2 = wasm_v128_load(rows[2] + half);
    const v128_t r3 = wasm_v128_load(rows[3] + half);
    columns[half] = {wasm_i64x2_shuffle(r0, r1, 0, 2), wasm_i64x2_shuffle(r2, r3, 0, 2)};
    columns[half + 1] = {wasm_i64x2_shuffle(r0, r1, 1, 3), wasm_i64x2_shuffle(r2, r3, 1, 3)};
  }
}

#endif

}  // namespace sternwirbel::lanes

#endif  // STERNWIRBEL_HAS_FOUR_LANES
