#!/bin/bash
# Set-up, build, then the benchmarks: frames and generation on the offscreen platform, the
# whole frame through the real window offscreen and under Xvfb, and the CPU use of the running
# program under Xvfb. Prints the tables that docs/performance.md shows: medians of 5 runs, and
# each figure as a ratio to the yardstick of the same run (BM_FrameCopy, one 600 x 600 memcpy).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" libbenchmark-dev xvfb xauth xdotool x11-utils bc
# On one core for the whole run: moved between cores, the benchmark would find its private
# caches empty and measure the move.
bench=(taskset -c "$(($(nproc) - 1))" "$root/build/bench/sternwirbel_bench")
echo "== offscreen platform"
medians() { grep -E "^-|^Benchmark|median|In frame copies|^  "; }
QT_QPA_PLATFORM=offscreen "${bench[@]}" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | medians
echo "== the observing aids against the aids off, alternating rounds"
"$root/tools/bench-observing.sh"
echo "== whole frame under Xvfb (xcb)"
(
  source "$root/tools/xvfb.sh"
  start_xvfb
  QT_QPA_PLATFORM=xcb "${bench[@]}" --benchmark_filter='FrameCopy|WholeFrame' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null | medians
)
echo "== the running program under Xvfb"
"$root/tools/measure-cpu.sh"

echo "== in the browser (headless Chromium)"
"$root/tools/bench-web.sh"
