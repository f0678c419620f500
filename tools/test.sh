#!/bin/bash
# Set-up, build, then every test: the suite (unit, window, storm, Xvfb end-to-end, package,
# memcheck, screen reader and browser tests in Chromium, Firefox ESR and WebKit), then the same
# suite but the browser tests built with AddressSanitizer and UndefinedBehaviorSanitizer. Ends
# with ctest's summary; fails when a test fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
extra=()
command -v node >/dev/null && command -v npm >/dev/null || extra+=(nodejs npm)
"$root/tools/setup.sh" xvfb xauth xdotool imagemagick x11-utils bc valgrind \
  desktop-file-utils appstream dpkg-dev file chromium firefox-esr webkit2gtk-driver emscripten \
  at-spi2-core python3-pyatspi dbus-x11 "${extra[@]}"

echo "== the page for the browser tests"
bash "$root/tools/web.sh" build
(cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
cmake -S "$root" -B "$root/build" -DSTERNWIRBEL_WEB_SITE="$root/build-web/site" >/dev/null
cmake --build "$root/build" -j"$(nproc)"

echo "== sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S "$root" -B "$root/build-sanitize" -DSTERNWIRBEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build-sanitize" -j"$(nproc)"
(
  cd "$root/build-sanitize"
  # The package and memcheck tests check the plain build; they run below.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --output-on-failure -j2 -E "^(package|memcheck)$"
)

echo "== plain build"
cd "$root/build"
ctest --output-on-failure -j2
