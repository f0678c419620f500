#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// The console report, followed by a table of every figure as a ratio to the yardstick measured
// in the same run: absolute times differ from machine to machine and with the load of other
// programs, ratios far less. A figure is the median when repetitions were asked for, else the
// single run; CPU time, and real time too for benchmarks that measure it (the whole frame,
// which may wait for the display). The yardstick's CPU time is the unit.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::string yardstick) : yardstick_(std::move(yardstick)) {}

  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  struct Figure {
    std::string name;
    double cpuMicroseconds;
    double realMicroseconds;  // 0 unless the benchmark measures real time
  };

  std::string yardstick_;
  std::vector<Figure> figures_;
};
