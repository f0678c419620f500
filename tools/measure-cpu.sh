#!/bin/bash
# Starts the program under Xvfb, generates 11000 stars, runs "mit Dunkler Materie" and measures
# the CPU time the process uses per second while it runs paced and while it is paused, and its
# peak resident memory; then ends it with "Ende" and reports the exit status and how long the
# exit took. Usage: tools/measure-cpu.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
source "$root/tools/xvfb.sh"
start_xvfb
"$build/app/sternwirbel" 2>/dev/null &
program=$!
xdotool search --sync --onlyvisible --name "Rotationsdynamik von Sternwirbeln" >/dev/null
sleep 0.3
ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
per_second() {  # CPU share of one core over 10 s, in percent
  local before after
  before=$(ticks); sleep 10; after=$(ticks)
  echo "scale=1; ($after - $before) * 100 / $(getconf CLK_TCK) / 10" | bc
}
# Screen = client coordinates: no window manager, no frame.
xdotool mousemove 527 680 click 1               # zur Simulation
xdotool mousemove 740 130 click 1 key End       # star count 11000
xdotool mousemove 745 186 click 1               # Galaxie erzeugen
sleep 0.5
xdotool mousemove 744 260 click 1               # mit Dunkler Materie
sleep 1
running=$(per_second)
xdotool mousemove 772 518 click 1               # Pause
sleep 0.5
paused=$(per_second)
peak=$(awk '/VmHWM/ {print $2 / 1024}' "/proc/$program/status")
xdotool mousemove 772 518 click 1               # Weiter
sleep 0.5
start=$(date +%s.%N)
xdotool mousemove 813 559 click 1               # Ende
status=0
wait "$program" || status=$?
took=$(echo "$(date +%s.%N) - $start" | bc)
printf 'paced run, 11000 stars: %s %% of one core\n' "$running"
printf 'paused:                 %s %% of one core\n' "$paused"
printf 'peak resident memory:   %.0f MB\n' "$peak"
printf 'exit status %s, %.2f s after "Ende"\n' "$status" "$took"
