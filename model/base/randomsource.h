#pragma once

#include <cstdint>
#include <random>  // std::mt19937_64 only: its output is the same on every library

namespace sternwirbel {

// The uniform random source of generation. Start-up seeds it from the clock, so every run of
// the program makes new galaxies; tests seed it with a fixed value to repeat one. One seed gives
// the same numbers with every standard library and on every platform.
class RandomSource {
 public:
  void SeedFromClock();
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // REQUIRES: n > 0. Uniform in 0..n-1.
  std::int32_t Integer(std::int32_t n);
  // Uniform in [0, 1).
  double Real();

 private:
  std::mt19937_64 engine_{0};
};

}  // namespace sternwirbel
