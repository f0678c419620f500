// The yardstick of the suite: one frame copy, a memcpy of 600 x 600 pixels from one picture
// into another. Every figure is also given as a ratio to it, measured in the same run.

#include <benchmark/benchmark.h>

#include <cstring>

#include "model/base/raster.h"
#include "model/base/screenpoint.h"

using namespace sternwirbel;

namespace {

void BM_FrameCopy(benchmark::State& bench) {
  const Raster source(kDrawingAreaSize, kDrawingAreaSize);
  Raster target(kDrawingAreaSize, kDrawingAreaSize);
  const std::size_t bytes = sizeof(Pixel) * kDrawingAreaSize * kDrawingAreaSize;
  for (auto _ : bench) {
    std::memcpy(target.Bits(), source.Bits(), bytes);
    benchmark::DoNotOptimize(target.Bits());
    benchmark::ClobberMemory();
  }
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) *
                          static_cast<std::int64_t>(bytes));
}

}  // namespace

BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);
