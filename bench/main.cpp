// Benchmarks run with the GUI application object alive, as the program runs: its presence
// changes what the arithmetic costs.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "ratioreporter.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter("BM_FrameCopy");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
