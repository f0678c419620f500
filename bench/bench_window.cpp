// The real window, on whatever platform QT_QPA_PLATFORM names: the whole frame (compose, show
// on the drawing area, pump, with the pacing off), and how long "Ende" takes to end a run and
// the program.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTimer>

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
    ComposeFrame(*state, host, [&](FrameGlyphs& glyphs) {
      state->Frames.PlotDifferential(ViewOf(*state), f, glyphs);
    });
    host.ProcessMessages();
  }
  bench.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
  bench.counters["stars"] = state->StarCount;
}

// "Ende" clicked during a running animation of the galaxy: from the click until the message
// loop has returned and the window and its state are gone, as start-up's main ends. Measured
// here rather than bounded in the end-to-end test, whose machine may be as busy as it likes.
void BM_EndDuringARun(benchmark::State& bench) {
  constexpr int kRunMs = 50;
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    bench.PauseTiming();
    auto state = std::make_unique<GalaxyState>();
    auto form = std::make_unique<TForm1>(*state);
    form->show();
    form->Button9Click();
    QApplication::processEvents();
    *state = *galaxy;
    TForm1* window = form.get();
    // The run begins inside the first timer and ends inside the second, which its loop
    // dispatches.
    QTimer::singleShot(0, window, [window] { window->Button3Click(); });
    QTimer::singleShot(kRunMs, window, [window, &bench] {
      bench.ResumeTiming();
      window->Button2Click();
    });
    QApplication::exec();
    form.reset();
    state.reset();
  }
}

}  // namespace

BENCHMARK(BM_WholeFrameInWindow)->Arg(11000)->Unit(benchmark::kMicrosecond)->UseRealTime();
// Each iteration runs the animation for a while first: a fixed count keeps the suite short.
BENCHMARK(BM_EndDuringARun)
    ->Arg(11000)
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
