#!/bin/bash
# Starts the program under Xvfb, clicks "zur Simulation" and "Galaxie erzeugen", tilts the
# disc with the inclination scroll bar and saves screenshots in docs/.
# Usage: tools/screenshot.sh [build-dir]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
source "$here/tools/xvfb.sh"
start_xvfb
"$build/app/sternwirbel" 2>/dev/null &
program_pid=$!
trap 'kill "$program_pid" "$XVFB_PID" 2>/dev/null || true' EXIT
xdotool search --sync --onlyvisible --name "Rotationsdynamik von Sternwirbeln" >/dev/null
sleep 0.5
shot() { import -window root -depth 8 -crop 1102x910+0+0 "$here/docs/$1"; }
shot info-page.png
# Client coordinates are screen coordinates: no window manager, no frame.
xdotool mousemove 527 682 click 1          # zur Simulation (Panel7 8,8 + Button9 447,656)
sleep 0.3
xdotool mousemove 772 176 click 1          # Galaxie erzeugen (Panel3 616,8 + Panel5 48,16 + 32,140)
sleep 0.8
shot galaxy.png
for _ in $(seq 60); do xdotool mousemove 828 422 click 1; done   # right arrow of the inclination bar
sleep 0.5
shot galaxy-tilted.png
