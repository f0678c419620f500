#!/bin/bash
# Starts the program under Xvfb, clicks "zur Simulation" and "Galaxie erzeugen", tilts the
# disc with the inclination scroll bar and saves screenshots in docs/.
# Usage: tools/screenshot.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
source "$here/tools/xvfb.sh"
start_xvfb
start_program "$build/app/sternwirbel"
sleep 0.5
shot() { import -window root -depth 8 -crop 1102x910+0+0 "$here/docs/$1"; }
shot info-page.png
click zur-simulation
sleep 0.3
click galaxie-erzeugen
sleep 0.8
shot galaxy.png
for _ in $(seq 60); do click inklination-rechts; done
sleep 0.5
shot galaxy-tilted.png
