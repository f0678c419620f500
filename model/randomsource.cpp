#include "model/randomsource.h"

#include <chrono>

namespace sternwirbel {

void RandomSource::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

std::int32_t RandomSource::Integer(std::int32_t n) {
  return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
}

double RandomSource::Real() {
  // 53 random bits scaled into [0, 1): never 1, unlike generate_canonical on some libraries.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace sternwirbel
