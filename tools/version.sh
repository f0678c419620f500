#!/bin/bash
# Prints the program's version, as the top-level CMakeLists.txt declares it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sed -n 's/^project(Sternwirbel VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"
