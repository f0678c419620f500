// One frame of each kind, the program's path beside the straightforward ones, and generation.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <utility>

#include "benchgalaxy.h"
#include "handlers/aidhandlers.h"
#include "model/animation.h"
#include "model/base/vectorstate.h"
#include "model/composeframe.h"
#include "model/diagrams/slitdiagram.h"
#include "model/frameplot.h"
#include "model/generation.h"
#include "model/inclinationview.h"
#include "model/lineofsight.h"
#include "model/statediagrams.h"
#include "model/teachingaids.h"
#include "support/model/formulaframes.h"

using namespace sternwirbel;

namespace {

constexpr std::int64_t kFirstFrame = 1234;
constexpr double kElapsedValue = 40 * kFirstFrame / 120.0;  // frame 1234 at the start speed
constexpr double kTurnAngle = 0.7;

void SetStars(benchmark::State& bench, const GalaxyState& galaxy) {
  bench.counters["stars"] = galaxy.StarCount;
}

// Programs that mix 256-bit AVX code with SSE code pay for it in every SSE instruction until
// the upper register halves are cleared; this leaves them dirty, as the toolkit's code can.
__attribute__((target("avx"))) void DirtyUpperVectorState() {
  asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
}

// Times composing one frame the straightforward way: the black background copied into
// FrameBitmap, then plot(galaxy, canvas). before() runs first in every frame, as the program
// clears the vector state there.
template <class Plot>
void MeasureFrame(benchmark::State& bench, void (*before)(), Plot plot) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  for (auto _ : bench) {
    before();
    galaxy->FrameBitmap.Draw(0, 0, galaxy->Background);
    plot(*galaxy, galaxy->FrameBitmap);
    benchmark::DoNotOptimize(galaxy->FrameBitmap.Bits());
  }
  SetStars(bench, *galaxy);
}

// Times the program's frames: ComposeFrame onto a drawing area that shows nothing, frame
// after frame. plot(galaxy, n, glyphs) plots frame n.
template <class Plot>
void MeasureComposedFrames(benchmark::State& bench, Plot&& plot) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  NullHost host;
  std::int64_t frame = kFirstFrame;
  for (auto _ : bench) {
    ++frame;
    ComposeFrame(*galaxy, host, [&](FrameGlyphs& glyphs) { plot(*galaxy, frame, glyphs); });
    benchmark::DoNotOptimize(std::as_const(host.PaintBoxCanvas()).Bits());
  }
  SetStars(bench, *galaxy);
}

void BM_DifferentialFrame(benchmark::State& bench) {
  MeasureComposedFrames(bench, [](const GalaxyState& galaxy, std::int64_t n, FrameGlyphs& glyphs) {
    galaxy.Frames.PlotDifferential(ViewOf(galaxy), ElapsedValue(galaxy.Speed, n), glyphs);
  });
}

// The program's differential frame as its loop composes it, with the teaching aids' hook:
// aids off, then shown with a spoke of marked stars and their trails. Against each other and
// against BM_DifferentialFrame, what the aids cost on and off.
template <bool kAidsShown>
void BM_DifferentialFrameAids(benchmark::State& bench) {
  MeasureComposedFrames(bench, [](GalaxyState& galaxy, std::int64_t n, FrameGlyphs& glyphs) {
    if (kAidsShown && galaxy.Aids.SpokeDegrees == TeachingAids::kNoSpoke) {
      galaxy.Aids.Shown = true;
      MarkSpoke(galaxy, 45);
    }
    const double f = ElapsedValue(galaxy.Speed, n);
    galaxy.Frames.PlotDifferential(ViewOf(galaxy), f, glyphs);
    AfterStarsPlotted(galaxy, {Law::WithDarkMatter, f}, glyphs);
  });
}

// The same frame with the observing aids: every star in its Doppler colour and the slit's
// band, at the bench galaxy's 30 degrees, and the slit's stars collected every kCollectEvery
// frames: 9 is the program's pace, the panel asking for them every 150 ms while the display
// shows 60 frames a second; 1 is every frame. Against BM_DifferentialFrameAids<false>, what
// watching the line of sight costs a frame. The diagram itself is drawn by the panel's
// refresh: BM_SlitDiagram.
constexpr int kFramesPerRefresh = 9;
template <bool kDoppler, bool kSlit, int kCollectEvery>
void BM_DifferentialFrameObserving(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  galaxy->Aids.Shown = true;
  galaxy->Aids.Doppler = kDoppler;
  galaxy->Aids.Slit = kSlit;
  NullHost host;
  std::int64_t frame = kFirstFrame;
  for (auto _ : bench) {
    ++frame;
    ComposeFrame(*galaxy, host, [&](FrameGlyphs& glyphs) {
      PlotFrame(*galaxy, {Law::WithDarkMatter, ElapsedValue(galaxy->Speed, frame)}, glyphs);
    });
    // The panel's refresh, between frames.
    if (kSlit && frame % kCollectEvery == 0) CollectSlit(*galaxy);
    benchmark::DoNotOptimize(std::as_const(host.PaintBoxCanvas()).Bits());
    benchmark::DoNotOptimize(galaxy->Sight.SlitCount);
  }
  SetStars(bench, *galaxy);
}

// The slit of the frame on show collected, the stars turned once more as that frame turned
// them, and its position-velocity diagram drawn, as the panel's refresh does.
void BM_SlitDiagram(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  galaxy->Aids.Shown = true;
  galaxy->Aids.Slit = true;
  NullHost host;
  ComposeFrame(*galaxy, host, [&](FrameGlyphs& glyphs) {
    PlotFrame(*galaxy, {Law::WithDarkMatter, ElapsedValue(galaxy->Speed, kFirstFrame)}, glyphs);
  });
  Raster diagram(AidHandlers::kCurveWidth, AidHandlers::kCurveHeight);
  for (auto _ : bench) {
    galaxy->Sight.SlitPending = true;
    benchmark::DoNotOptimize(DrawSlitDiagram(*galaxy, diagram).points);
    benchmark::DoNotOptimize(std::as_const(diagram).Bits());
  }
  SetStars(bench, *galaxy);
}

void BM_DifferentialFrameFormula(benchmark::State& bench) {
  MeasureFrame(bench, ClearUpperVectorState, [](const GalaxyState& galaxy, Raster& canvas) {
    formula::PlotDifferentialStars(galaxy, kElapsedValue, canvas);
  });
}

// The formulas with the upper vector state left dirty: what a plain build pays once the GUI
// application object has run, on processors that have the penalty.
void BM_DifferentialFrameFormulaDirtyUpper(benchmark::State& bench) {
  MeasureFrame(bench, DirtyUpperVectorState, [](const GalaxyState& galaxy, Raster& canvas) {
    formula::PlotDifferentialStars(galaxy, kElapsedValue, canvas);
  });
}

void BM_DifferentialFrameQPainter(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  QImage frame(kDrawingAreaSize, kDrawingAreaSize, QImage::Format_RGB32);
  const QColor grey(0x8C, 0x8C, 0x8C);
  const QColor white(Qt::white);
  for (auto _ : bench) {
    ClearUpperVectorState();
    frame.fill(Qt::black);
    QPainter painter(&frame);
    int j = 1;
    do {
      const formula::Offsets offsets = formula::DifferentialOffsets(*galaxy, j, kElapsedValue);
      const int px = 300 + Round(offsets.x);
      const int py = 300 - Round(offsets.y);
      if (galaxy->Stars[j].Kind == 0) {
        painter.fillRect(px - 1, py - 1, 2, 2, grey);
      } else {
        painter.setPen(white);
        painter.drawPoint(px, py);
      }
    } while (j++ < galaxy->StarCount);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
  SetStars(bench, *galaxy);
}

void BM_RigidFrame(benchmark::State& bench) {
  MeasureComposedFrames(bench, [](const GalaxyState& galaxy, std::int64_t n, FrameGlyphs& glyphs) {
    galaxy.Frames.PlotRigid(ViewOf(galaxy),
                            static_cast<double>(n) * galaxy.Speed * kRigidTurnPerSpeedUnit, glyphs);
  });
}

void BM_RigidFrameFormula(benchmark::State& bench) {
  MeasureFrame(bench, ClearUpperVectorState, [](const GalaxyState& galaxy, Raster& canvas) {
    formula::PlotRigidStars(galaxy, kTurnAngle, canvas);
  });
}

// FrameBitmap made black, every star at the new inclination, and the frame onto the drawing
// area.
void BM_InclinationRedraw(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  galaxy->StillView = true;
  NullHost host;
  int degrees = 0;
  for (auto _ : bench) {
    ApplyInclination(*galaxy, host, degrees);
    degrees = (degrees + 1) % 81;
    benchmark::DoNotOptimize(std::as_const(host.PaintBoxCanvas()).Bits());
  }
  SetStars(bench, *galaxy);
}

// Generation with its drawing, the flushes to the screen left out.
void BM_Generation(benchmark::State& bench) {
  auto galaxy = MakeBenchGalaxy(static_cast<int>(bench.range(0)));
  NullHost host;
  for (auto _ : bench) {
    BeginGeneration(*galaxy);
    GenerateGalaxy(*galaxy, host, 26);
    benchmark::DoNotOptimize(galaxy->StarCount);
  }
  SetStars(bench, *galaxy);
}

}  // namespace

#define STAR_COUNTS ->Arg(4000)->Arg(7000)->Arg(11000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_DifferentialFrame) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameAids<false>) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameAids<true>) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameObserving<true, true, kFramesPerRefresh>) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameObserving<true, true, 1>) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameObserving<true, false, 1>) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameObserving<false, true, kFramesPerRefresh>) STAR_COUNTS;
BENCHMARK(BM_SlitDiagram) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameFormula) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameFormulaDirtyUpper) STAR_COUNTS;
BENCHMARK(BM_DifferentialFrameQPainter) STAR_COUNTS;
BENCHMARK(BM_RigidFrame) STAR_COUNTS;
BENCHMARK(BM_RigidFrameFormula) STAR_COUNTS;
BENCHMARK(BM_InclinationRedraw) STAR_COUNTS;
BENCHMARK(BM_Generation) STAR_COUNTS;
