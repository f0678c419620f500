#!/bin/bash
# Starts the program under Xvfb, clicks "zur Simulation" and "Galaxie erzeugen", tilts the
# disc with the inclination scroll bar and saves screenshots in docs/. Given a language, the
# program starts in it (--lang) and one screenshot, docs/desktop-LANGUAGE.png, shows the window
# after "Galaxie erzeugen".
# Usage: tools/screenshot.sh [build-dir [language]]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
language="${2:-}"
source "$here/tools/xvfb.sh"
start_xvfb
shot() { import -window root -depth 8 -crop 1102x910+0+0 "$here/docs/$1"; }
if [ -n "$language" ]; then
  start_program "$build/app/sternwirbel" --lang "$language"
  sleep 0.5
  click zur-simulation
  sleep 0.3
  click galaxie-erzeugen
  sleep 0.8
  shot "desktop-$language.png"
  exit 0
fi
start_program "$build/app/sternwirbel"
sleep 0.5
shot info-page.png
click zur-simulation
sleep 0.3
click galaxie-erzeugen
sleep 0.8
shot galaxy.png
for _ in $(seq 60); do click inklination-rechts; done
sleep 0.5
shot galaxy-tilted.png
