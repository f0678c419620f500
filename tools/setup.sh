#!/bin/bash
# Installs what is missing on a Debian 12 machine (run as root) and builds the program and its
# tests into build/. Sourced by run.sh and test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages=(cmake g++ make qt6-base-dev libx11-dev libbenchmark-dev fonts-liberation fonts-dejavu-core)
"$root/tools/packages.sh" "${packages[@]}" "$@"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)"
