// The whole frame through the real window: compose, show on the drawing area, pump, with
// the pacing off, on whatever platform QT_QPA_PLATFORM names.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchgalaxy.h"
#include "model/composeframe.h"
#include "model/generation.h"
#include "ui/formhost.h"
#include "ui/unit1.h"

using namespace sternwirbel;

namespace {

void BM_WholeFrameInWindow(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  auto state = std::make_unique<GalaxyState>();
  TForm1 form(*state);
  form.show();
  form.Button9Click();
  QApplication::processEvents();
  *state = *galaxy;  // the same galaxy in the window's state
  FormHost& host = form.Host();
  host.SetPacing(false);
  std::int64_t frame = 0;
  for (auto _ : bench) {
    const double f = 40.0 * static_cast<double>(++frame) / 120.0;
    ComposeFrame(*state, host,
                 [&](FrameGlyphs& glyphs) { state->Frames.PlotDifferential(*state, f, glyphs); });
    host.ProcessMessages();
  }
  bench.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
  bench.counters["stars"] = state->StarCount;
}

}  // namespace

BENCHMARK(BM_WholeFrameInWindow)->Arg(11000)->Unit(benchmark::kMicrosecond)->UseRealTime();
