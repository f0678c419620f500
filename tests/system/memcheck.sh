#!/bin/bash
# Runs under valgrind's memcheck: the program in Xvfb for a short animation (generate, run
# "mit Dunkler Materie", pause, resume, "Ende"), then the window test, the real-window
# animations and the scripted ones. Fails on any memcheck error. Usage: memcheck.sh PROGRAM TST_WINDOW TST_CONTROLS TST_ANIMATION
set -euo pipefail
program="$1"; window="$2"; controls="$3"; animation="$4"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../tools/xvfb.sh"
start_xvfb
log="$(mktemp)"
trap 'stop_started_processes; rm -f "$log"' EXIT
memcheck=(valgrind --tool=memcheck --error-exitcode=3 --errors-for-leak-kinds=none --num-callers=30
  --suppressions="$here/memcheck.supp")

start_program env QT_QPA_PLATFORM=xcb "${memcheck[@]}" --log-file="$log" "$program"
sleep 2
for control in zur-simulation galaxie-erzeugen mit-dunkler-materie; do click $control; sleep 3; done
click pause-weiter; sleep 2                     # Pause
click pause-weiter; sleep 2                     # Weiter
click ende
status=0
wait "$PROGRAM_PID" || status=$?
grep -E "ERROR SUMMARY" "$log"
[ "$status" -eq 0 ] || { cat "$log"; echo "program under memcheck: status $status"; exit 1; }

for test in "$window" "$controls"; do
  QT_QPA_PLATFORM=offscreen "${memcheck[@]}" "$test" 2>&1 | grep -E "ERROR SUMMARY|Totals"
done
QT_QPA_PLATFORM=offscreen "${memcheck[@]}" "$animation" \
  differentialFramesAdvanceFromTheFirst pauseShowsOneMoreFrameAndHoldsTheFrameNumber \
  nestedRunsEndNewestFirstWithoutDrawing generationEndsTheRun rigidDiscTurnsAtItsSpeed 2>&1 |
  grep -E "ERROR SUMMARY|Totals"
echo "memcheck: clean"
