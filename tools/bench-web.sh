#!/bin/bash
# The browser figures: builds the site and the frame-cost program natively and for the browser,
# then in headless Chromium measures the frame rate of an 11000-star run against
# requestAnimationFrame (1920 x 1080, the CPU as it is and throttled 4x, without and with the
# observing aids), a differential frame's cost in both browser builds (with and without
# WebAssembly's vectors) against the native build measured in this same run, and the time from
# load to the info page from the file system. Prints the figures of docs/performance.md's browser section.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" chromium emscripten bc
bash "$root/tools/web.sh" build >/dev/null
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
cmake --build "$root/build" -j"$(nproc)" --target sternwirbel_framecost framecost_js \
  framecost_simd_js >/dev/null

# Native and browser builds in turn, so that all meet the same load on the machine.
us() { sed -n 's/.*differential frame: fastest \([0-9.]*\) us.*/\1/p' <<<"$1"; }
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }
simdRatios=()
plainRatios=()
for round in 1 2 3; do
  native="$("$root/build/bench/sternwirbel_framecost")"
  simd="$(node "$root/bench/webbench.mjs" framecost "$root/build/bench/framecost-simd.js")"
  plain="$(node "$root/bench/webbench.mjs" framecost "$root/build/bench/framecost.js")"
  simdRatio="$(echo "scale=2; $(us "$simd") / $(us "$native")" | bc)"
  plainRatio="$(echo "scale=2; $(us "$plain") / $(us "$native")" | bc)"
  simdRatios+=("$simdRatio")
  plainRatios+=("$plainRatio")
  echo "round $round: native $native; browser with vectors $simd; without $plain;" \
    "fastest, browser / native: $simdRatio with vectors, $plainRatio without"
done
echo "frame cost, browser / native (fastest batches), median of 3 rounds:" \
  "$(median "${simdRatios[@]}") with vectors (what current browsers load)," \
  "$(median "${plainRatios[@]}") without"
node "$root/bench/webbench.mjs" page "$root/build-web/site"
