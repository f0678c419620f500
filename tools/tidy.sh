#!/bin/bash
# clang-tidy 14 (Debian's clang-tidy) with the checks of .clang-tidy over the project's own
# sources, as the desktop build compiles them: builds build/ with the "desktop" preset, then
# checks every .cpp file of the tree in its compile_commands.json, their headers with them.
# The browser's front end (web/) is built by Emscripten only and is not checked here. Fails on
# any finding, naming it.
# Usage: tidy.sh [JOBS]  (default: every core)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${1:-$(nproc)}"
"$root/tools/packages.sh" clang-tidy-14
cd "$root"
cmake --preset desktop >/dev/null
# The moc files and the table of texts, which the sources include, come with the build.
cmake --build --preset desktop -j"$jobs" >/dev/null
run-clang-tidy-14 -p "$root/build" -j "$jobs" -quiet -clang-tidy-binary clang-tidy-14 \
  "^$root/(app|bench|handlers|model|tests|ui)/.*\.cpp$"
