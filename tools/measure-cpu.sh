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
start_program "$build/app/sternwirbel"
program=$PROGRAM_PID
sleep 0.3
ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
window_s=10
per_second() {  # CPU share of one core over window_s seconds, in percent
  local before after
  before=$(ticks); sleep "$window_s"; after=$(ticks)
  echo "scale=1; ($after - $before) * 100 / $(getconf CLK_TCK) / $window_s" | bc
}
click zur-simulation
click anzahl-der-modellsterne
xdotool key End                                 # star count 11000
click galaxie-erzeugen
sleep 0.5
click mit-dunkler-materie
sleep 1
running=$(per_second)
click pause-weiter                              # Pause
sleep 0.5
paused=$(per_second)
peak=$(awk '/VmHWM/ {print $2 / 1024}' "/proc/$program/status")
click pause-weiter                              # Weiter
sleep 0.5
start=$(date +%s.%N)
click ende
status=0
wait "$program" || status=$?
took=$(echo "$(date +%s.%N) - $start" | bc)
printf 'paced run, 11000 stars: %s %% of one core\n' "$running"
printf 'paused:                 %s %% of one core\n' "$paused"
printf 'peak resident memory:   %.0f MB\n' "$peak"
printf 'exit status %s, %.2f s after "Ende"\n' "$status" "$took"
