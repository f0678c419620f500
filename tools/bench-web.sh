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

native="$("$root/build/bench/sternwirbel_framecost")"
echo "native  $native"
browser="$(node "$root/bench/webbench.mjs" "$root/build-web/site" "$root/build/bench/framecost.js")"
echo "$browser"
us() { sed -n 's/.*differential frame: \([0-9.]*\) us.*/\1/p' <<<"$1"; }
echo "browser / native frame cost: $(echo "scale=2; $(us "$browser") / $(us "$native")" | bc)"
