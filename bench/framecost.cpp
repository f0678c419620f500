// The cost of one composed differential frame of 11000 stars (FrameBitmap made black, every
// star into it, shown on a drawing area that shows nothing), by the loop of
// BM_DifferentialFrame. Built natively and for the browser
// from the same sources, so that one run of tools/bench-web.sh compares the two builds.
// Prints "differential frame: fastest <us> us, median <us> us, <stars> stars" over batches of
// 200 ms. The fastest batch is the figure to compare: on a machine shared with other work it is
// the one least disturbed, in either build. Then the same for a density-wave frame of the same
// stars, one leapfrog step and the plot, by the loop of BM_DensityWaveFrame:
// "density-wave frame: ...".

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "benchgalaxy.h"
#include "model/animation.h"
#include "model/composeframe.h"
#include "model/frame/waveframe.h"

using namespace sternwirbel;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kExpectedStars = 11000;
constexpr double kElapsedValue = 40 * 1234 / 120.0;  // frame 1234 at the start speed
// Batches long enough that the browser's coarse clock (5-100 us steps) does not matter.
constexpr auto kBatchLength = std::chrono::milliseconds(200);
// Long enough for the browser to replace its baseline code by optimised code.
constexpr int kWarmUpBatches = 10;
constexpr int kMeasuredBatches = 15;

// Frames composed in one batch, each plotted by plot, and the microseconds per frame.
template <class Plot>
double MeasureBatch(GalaxyState& galaxy, NullHost& host, const Plot& plot) {
  const Clock::time_point start = Clock::now();
  long frames = 0;
  Clock::time_point now;
  do {
    ComposeFrame(galaxy, host, plot);
    ++frames;
    now = Clock::now();
  } while (now - start < kBatchLength);
  return std::chrono::duration<double, std::micro>(now - start).count() /
         static_cast<double>(frames);
}

// Warms up, measures and prints one kind of frame as "<name>: fastest ..., median ...".
template <class Plot>
void Report(const char* name, GalaxyState& galaxy, NullHost& host, const Plot& plot) {
  for (int i = 0; i < kWarmUpBatches; ++i) MeasureBatch(galaxy, host, plot);
  std::vector<double> perFrame;
  perFrame.reserve(kMeasuredBatches);
  for (int i = 0; i < kMeasuredBatches; ++i) perFrame.push_back(MeasureBatch(galaxy, host, plot));
  std::sort(perFrame.begin(), perFrame.end());
  std::printf("%s: fastest %.1f us, median %.1f us, %d stars\n", name, perFrame.front(),
              perFrame[kMeasuredBatches / 2], galaxy.StarCount);
}

}  // namespace

int main() {
  auto galaxy = MakeBenchGalaxy(kExpectedStars);
  NullHost host;
  Report("differential frame", *galaxy, host, [&](FrameGlyphs& glyphs) {
    galaxy->Frames.PlotDifferential(ViewOf(*galaxy), kElapsedValue, glyphs);
  });
  const auto wave = MakeSettledWave(*galaxy);
  Report("density-wave frame", *galaxy, host, [&](FrameGlyphs& glyphs) {
    wave->Advance(DensityWave::kMaxStepMyr);
    PlotWaveFrame(*wave, galaxy->Scale, galaxy->CosInclination, glyphs);
  });
  return 0;
}
