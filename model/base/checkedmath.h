#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sternwirbel {

// A failed check of integer arithmetic or of an index. It ends the event handler in progress
// (and an animation loop running in it); the window reports it in an error box and goes on.
class RunTimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ERangeError : public RunTimeError {
 public:
  ERangeError();
};

class EIntOverflow : public RunTimeError {
 public:
  EIntOverflow();
};

[[noreturn]] void ThrowRangeError();
[[noreturn]] void ThrowIntOverflow();

// 32-bit signed arithmetic that raises EIntOverflow instead of wrapping.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
  std::int32_t sum;
  if (__builtin_add_overflow(a, b, &sum)) [[unlikely]]
    ThrowIntOverflow();
  return sum;
}

inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b) {
  std::int32_t difference;
  if (__builtin_sub_overflow(a, b, &difference)) [[unlikely]]
    ThrowIntOverflow();
  return difference;
}

// Rounds to the nearest integer, halves to even (the processor's default rounding mode).
// Raises EIntOverflow when the result does not fit 32 bits or the value is not a number.
// Inline and branch-light: every star of every frame passes through it twice.
inline std::int32_t Round(double value) {
  // Halves go to even: -2147483648.5 still gives -2147483648, 2147483647.5 would not fit.
  if (!(value >= -2147483648.5 && value < 2147483647.5)) [[unlikely]]
    ThrowIntOverflow();
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(value));  // the current rounding mode: nearest, halves even
#else
  return static_cast<std::int32_t>(std::nearbyint(value));
#endif
}

}  // namespace sternwirbel
