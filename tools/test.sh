#!/bin/bash
# Set-up, build, then every test: the suite (unit, window, storm, Xvfb end-to-end, package,
# memcheck, screen reader and browser tests in Chromium, Firefox ESR and WebKit), then the same
# suite but the browser tests built with AddressSanitizer and UndefinedBehaviorSanitizer. Ends
# with ctest's summary; fails when a test fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
extra=()
command -v node >/dev/null && command -v npm >/dev/null || extra+=(nodejs npm)
"$root/tools/setup.sh" xvfb xauth xdotool imagemagick x11-utils openbox bc valgrind \
  desktop-file-utils appstream dpkg-dev file lintian chromium firefox-esr webkit2gtk-driver emscripten \
  at-spi2-core python3-pyatspi dbus-x11 clang-format-14 git poppler-utils zbar-tools \
  "${extra[@]}"

echo "== the page for the browser tests"
bash "$root/tools/web.sh" build
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
# The builds and test runs of CMakePresets.json, warnings as errors.
cd "$root"
cmake --preset desktop -DSTERNWIRBEL_WEB_SITE="$root/build-web/site" >/dev/null
cmake --build --preset desktop -j"$(nproc)"

echo "== sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$(nproc)"
# The package and memcheck tests check the plain build, and the lint tests the source: they
# run below.
ctest --preset sanitize

echo "== plain build"
ctest --preset desktop
