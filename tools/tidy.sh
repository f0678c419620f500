#!/bin/bash
# clang-tidy 14 (Debian's clang-tidy) with the checks of .clang-tidy over the project's own
# sources, as the builds compile them: builds the "desktop" and "web" presets, then checks
# every .cpp file of the desktop's compile_commands.json with its headers, and the browser's
# front end (web/*.cpp) as Emscripten compiles it, with the headers in web/ (the others are
# checked with the desktop's files). Fails on any finding, naming it.
# Usage: tidy.sh [JOBS]  (default: every core)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${1:-$(nproc)}"
"$root/tools/packages.sh" clang-tidy-14 emscripten
export NODE_PATH=/usr/share/nodejs
cd "$root"
# The moc files and the table of texts, which the sources include, come with the builds.
cmake --preset desktop >/dev/null
cmake --build --preset desktop -j"$jobs" >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j"$jobs" >/dev/null

status=0
run-clang-tidy-14 -p "$root/build" -j "$jobs" -quiet -clang-tidy-binary clang-tidy-14 \
  "^$root/(app|bench|handlers|model|tests|ui)/.*\.cpp$" || status=1
# em++ adds its target, system headers and definitions to each compile; clang-tidy takes them
# from it.
read -ra emcc_flags < <(em++ --cflags)
web_args=()
for flag in "${emcc_flags[@]}"; do web_args+=("-extra-arg-before=$flag"); done
run-clang-tidy-14 -p "$root/build-web/cmake" -j "$jobs" -quiet -clang-tidy-binary clang-tidy-14 \
  -header-filter='/web/[^/]+\.h$' "${web_args[@]}" "^$root/web/.*\.cpp$" || status=1
exit "$status"
