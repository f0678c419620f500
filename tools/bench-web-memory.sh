#!/bin/bash
# The page's memory over a long run: builds the site, then runs an 11000-star galaxy in
# headless Chromium for 10 minutes (or the minutes given) and prints the JavaScript heap and
# the WebAssembly memory every 30 s, the figures of docs/performance.md's memory section. Not
# part of the tests: it takes its minutes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" chromium emscripten
bash "$root/tools/web.sh" build >/dev/null
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
node "$root/bench/webmemory.mjs" "$root/build-web/site" "${1:-10}"
