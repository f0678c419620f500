/*
 * Collects figures while the console report is printed, and at the end prints them again as
 * multiples of one benchmark's CPU time. ReportRuns fills the list, converted to microseconds;
 * Finalize then looks up the yardstick and writes the table, so the yardstick may run at any point
 * in the suite.
 */
#include "ratioreporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace {

// Indexed by the run's time unit, so the order must be that of benchmark::TimeUnit.
constexpr double kMicrosecondsPerUnit[] = {1e-3, 1.0, 1e3, 1e6};  // ns, us, ms, s

bool MeasuresRealTime(const std::string& name) {
  return name.find("/real_time") != std::string::npos;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
    if (!median && !single) continue;
    const std::string name = run.run_name.str();
    const double unit = kMicrosecondsPerUnit[run.time_unit];
    figures_.push_back({name, run.GetAdjustedCPUTime() * unit,
                        MeasuresRealTime(name) ? run.GetAdjustedRealTime() * unit : 0.0});
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  // A prefix match, because a reported name may carry suffixes such as /real_time; the first match
  // counts.
  const auto yardstick = std::find_if(figures_.begin(), figures_.end(), [this](const Figure& f) {
    return f.name.rfind(yardstick_, 0) == 0;
  });
  // Without the yardstick, as when a filter leaves it out, no table is printed.
  if (yardstick == figures_.end()) return;
  std::ostream& out = GetOutputStream();
  char line[160];
  const double copy = yardstick->cpuMicroseconds;
  std::snprintf(line, sizeof line, "\nIn frame copies (%s: %.1f us CPU in this run)\n",
                yardstick_.c_str(), copy);
  out << line;
  std::snprintf(line, sizeof line, "  %-46s %10s %7s %10s %7s\n", "figure", "CPU us", "copies",
                "real us", "copies");
  out << line;
  for (const Figure& figure : figures_) {
    std::snprintf(line, sizeof line, "  %-46s %10.1f %7.2f", figure.name.c_str(),
                  figure.cpuMicroseconds, figure.cpuMicroseconds / copy);
    out << line;
    if (figure.realMicroseconds > 0) {
      std::snprintf(line, sizeof line, " %10.1f %7.2f", figure.realMicroseconds,
                    figure.realMicroseconds / copy);
      out << line;
    }
    out << '\n';
  }
}
