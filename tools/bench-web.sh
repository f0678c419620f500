#!/bin/bash
# The browser figures: builds the site and the frame-cost program natively and for the browser,
# then in headless Chromium measures the frame rate of an 11000-star run against
# requestAnimationFrame, a differential frame's cost against the native build measured in
# this same run, and the time from load to the info page from the file system. Prints the
# figures of docs/performance.md's browser section.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" chromium emscripten bc
bash "$root/tools/web.sh" build >/dev/null
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
cmake --build "$root/build" -j"$(nproc)" --target sternwirbel_framecost framecost_js >/dev/null

# Native and browser builds in turn, so that both meet the same load on the machine.
us() { sed -n 's/.*differential frame: fastest \([0-9.]*\) us.*/\1/p' <<<"$1"; }
ratios=()
for round in 1 2 3; do
  native="$("$root/build/bench/sternwirbel_framecost")"
  browser="$(node "$root/bench/webbench.mjs" framecost "$root/build/bench/framecost.js")"
  ratio="$(echo "scale=2; $(us "$browser") / $(us "$native")" | bc)"
  ratios+=("$ratio")
  echo "round $round: native $native; browser $browser; fastest, browser / native: $ratio"
done
echo "frame cost, browser / native (fastest batches), median of 3 rounds: $(printf '%s\n' "${ratios[@]}" | sort -n | sed -n 2p)"
node "$root/bench/webbench.mjs" page "$root/build-web/site"
