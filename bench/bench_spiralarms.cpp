// The spiral arms' frames against the fixed frame and the frame copy of the same run: the
// precessing frame (target: at most 1.2 fixed frames) and the density wave's frame, one leapfrog
// step of every star and their plot (target: at most 4 frame copies, aim 2).

#include <benchmark/benchmark.h>

#include <utility>

#include "benchgalaxy.h"
#include "model/animation.h"
#include "model/composeframe.h"
#include "model/frame/waveframe.h"
#include "model/galaxy/densitywave.h"

using namespace sternwirbel;

namespace {

constexpr std::int64_t kFirstFrame = 1234;

void BM_PrecessingFrame(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  NullHost host;
  std::int64_t frame = kFirstFrame;
  for (auto _ : bench) {
    ++frame;
    ComposeFrame(*galaxy, host, [&](FrameGlyphs& glyphs) {
      galaxy->Frames.PlotPrecessing(ViewOf(*galaxy), ElapsedValue(galaxy->Speed, frame), glyphs);
    });
    benchmark::DoNotOptimize(std::as_const(host.PaintBoxCanvas()).Bits());
  }
  bench.counters["stars"] = galaxy->StarCount;
}

// One step per frame: a frame's time at most the longest step.
void BM_DensityWaveFrame(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  const auto wave = MakeSettledWave(*galaxy);
  NullHost host;
  for (auto _ : bench) {
    ComposeFrame(*galaxy, host, [&](FrameGlyphs& glyphs) {
      wave->Advance(DensityWave::kMaxStepMyr);
      PlotWaveFrame(*wave, galaxy->Scale, galaxy->CosInclination, glyphs);
    });
    benchmark::DoNotOptimize(std::as_const(host.PaintBoxCanvas()).Bits());
  }
  bench.counters["stars"] = galaxy->StarCount;
}

// The step alone.
void BM_DensityWaveStep(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  const auto wave = MakeSettledWave(*galaxy);
  for (auto _ : bench) {
    wave->Advance(DensityWave::kMaxStepMyr);
    benchmark::DoNotOptimize(wave->X(0));
  }
  bench.counters["stars"] = galaxy->StarCount;
}

}  // namespace

BENCHMARK(BM_PrecessingFrame)->Arg(4000)->Arg(11000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DensityWaveFrame)->Arg(4000)->Arg(11000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DensityWaveStep)->Arg(11000)->Unit(benchmark::kMicrosecond);
