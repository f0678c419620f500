#!/bin/bash
# Set-up, build, then start the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
exec "$root/build/app/sternwirbel"
