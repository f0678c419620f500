// The arms' pitch sampled from a run's frame (SampleArmPitch), which a run with the aids shown
// takes every 10 Myr, one frame in nine at the top speed, from a precessing frame of 11000 stars
// with a spoke marked: the stars' places near the radius, the twelve rings and the spoke.
// Target: at most 1 % of a 60 Hz display frame (167 us), so that no frame it falls in is late.

#include <benchmark/benchmark.h>

#include <utility>

#include "benchgalaxy.h"
#include "model/animation.h"
#include "model/pitchsampling.h"
#include "model/teachingaids.h"

using namespace sternwirbel;

namespace {

void BM_ArmPitchSample(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  galaxy->Aids.Shown = true;
  galaxy->Aids.Arms = ArmMotion::Precessing;
  galaxy->Frames.Prepare(ViewOf(*galaxy));
  MarkSpoke(*galaxy, 0);
  constexpr std::int64_t kFrame = 1234;
  const FrameMotion motion{Law::WithDarkMatter, ElapsedValue(galaxy->Speed, kFrame),
                           ArmMotion::Precessing};
  for (auto _ : bench) {
    // Each sample due: the history begun anew.
    galaxy->Aids.Pitch.Clear();
    SampleArmPitch(*galaxy, motion);
    benchmark::DoNotOptimize(std::as_const(galaxy->Aids.Pitch).Samples().data());
  }
  bench.counters["stars"] = galaxy->StarCount;
}

}  // namespace

BENCHMARK(BM_ArmPitchSample)->Arg(4000)->Arg(11000)->Unit(benchmark::kMicrosecond);
