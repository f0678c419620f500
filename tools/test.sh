#!/bin/bash
# Set-up, build, then every test; ends with ctest's summary and fails when a test fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" xvfb xauth xdotool imagemagick x11-utils bc \
  desktop-file-utils appstream dpkg-dev file
cd "$root/build"
ctest --output-on-failure -j2
