#include "model/base/randomsource.h"

#include <chrono>

namespace sternwirbel {

namespace {

constexpr int kEngineBits = 64;
constexpr int kIntegerSourceBits = 32;
constexpr int kRealMantissaBits = 53;
constexpr double kRealUnit = 0x1.0p-53;  // 2^-53: one step of a 53-bit fraction

}  // namespace

void RandomSource::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

// The engine's output is mapped by this code, not by the standard library's distributions,
// whose algorithms differ between libraries: one seed then makes the same galaxy everywhere.
// Lemire's multiply-and-reject on the top 32 bits: the high half of x * n is uniform in
// 0..n-1 once the low halves below 2^32 mod n are rejected, so there is no modulo bias.
std::int32_t RandomSource::Integer(std::int32_t n) {
  const auto range = static_cast<std::uint32_t>(n);
  const std::uint32_t threshold = (0u - range) % range;  // 2^32 mod n
  for (;;) {
    const auto x = static_cast<std::uint32_t>(engine_() >> (kEngineBits - kIntegerSourceBits));
    const std::uint64_t product = static_cast<std::uint64_t>(x) * range;
    if (static_cast<std::uint32_t>(product) >= threshold) {
      return static_cast<std::int32_t>(product >> kIntegerSourceBits);
    }
  }
}

double RandomSource::Real() {
  // 53 random bits scaled into [0, 1): never 1, unlike generate_canonical on some libraries.
  return static_cast<double>(engine_() >> (kEngineBits - kRealMantissaBits)) * kRealUnit;
}

}  // namespace sternwirbel
