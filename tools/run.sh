#!/bin/bash
# Set-up, build the program alone (not its tests and benchmarks), then start it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
STERNWIRBEL_TARGET=sternwirbel "$root/tools/setup.sh"
exec "$root/build/app/sternwirbel"
