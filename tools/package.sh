#!/bin/bash
# Set-up, build, then a Debian package in build/: sternwirbel_1.0.0.0_<arch>.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" dpkg-dev file
cd "$root/build"
cpack --config CPackConfig.cmake
