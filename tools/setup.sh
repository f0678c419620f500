#!/bin/bash
# Installs what is missing on a Debian 12 machine and builds the program and its tests into
# build/, or only the target named by STERNWIRBEL_TARGET (run.sh: the program). Packages go
# in through sudo when not run as root, and only when something is missing; the build runs
# as the calling user, so the build tree is theirs. Sourced by run.sh and
# test.sh, which may name further packages as arguments.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/packages.sh" "$@"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" ${STERNWIRBEL_TARGET:+--target "$STERNWIRBEL_TARGET"}
