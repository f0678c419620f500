#!/bin/bash
# What the observing aids cost a frame: the differential frame of 11000 stars with Doppler
# colours and the slit against the same frame with the aids off, in alternating rounds on one
# core. This machine's speed moves by half for minutes at a time, so each round measures the
# two close together and gives their ratio; the median of the rounds is the figure.
# Usage: tools/bench-observing.sh [rounds]   (after tools/bench.sh or tools/setup.sh has built)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-9}"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
# The CPU time of the median of three repetitions, in microseconds.
cpu_us() {
  QT_QPA_PLATFORM=offscreen taskset -c "$(($(nproc) - 1))" "$root/build/bench/sternwirbel_bench" \
    --benchmark_filter="$1" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=csv >/dev/null 2>&1
  grep '_median"' "$out" | sed 's/.*_median",//' | cut -d, -f3
}
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
frames=(
  'BM_DifferentialFrameObserving<true, true, kFramesPerRefresh>/11000$'
  'BM_DifferentialFrameObserving<true, true, 1>/11000$'
  'BM_DifferentialFrameObserving<true, false, 1>/11000$'
  'BM_DifferentialFrameObserving<false, true, kFramesPerRefresh>/11000$'
)
names=('Doppler colours and the slit, collected every 9th frame (the program'"'"'s pace)'
  'Doppler colours and the slit, collected every frame' 'Doppler colours' 'the slit, collected every 9th frame')
declare -a ratios0 ratios1 ratios2 ratios3
for round in $(seq "$rounds"); do
  off="$(cpu_us 'BM_DifferentialFrameAids<false>/11000$')"
  line="round $round: aids off $(printf "%.1f" "$off") us"
  for k in "${!frames[@]}"; do
    ratio="$(printf "%.3f" "$(echo "scale=4; $(cpu_us "${frames[$k]}") / $off" | bc)")"
    eval "ratios$k+=(\"$ratio\")"
    line+=", $ratio"
  done
  echo "$line"
done
for k in "${!frames[@]}"; do
  eval "values=(\"\${ratios$k[@]}\")"
  echo "${names[$k]} against the aids off: median $(median "${values[@]}") of $rounds rounds" \
    "($(printf '%s\n' "${values[@]}" | sort -g | head -1) to $(printf '%s\n' "${values[@]}" | sort -g | tail -1))"
done
