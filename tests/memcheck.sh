#!/bin/bash
# Runs under valgrind's memcheck: the program in Xvfb for a short animation (generate, run
# "mit Dunkler Materie", pause, resume, "Ende"), then the window test, the real-window
# animations and the scripted ones. Fails on any memcheck error. Usage: memcheck.sh PROGRAM TST_WINDOW TST_CONTROLS TST_ANIMATION
set -euo pipefail
program="$1"; window="$2"; controls="$3"; animation="$4"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../tools/xvfb.sh"
start_xvfb
log="$(mktemp)"
trap 'kill "$XVFB_PID" 2>/dev/null || true; rm -f "$log"' EXIT
memcheck=(valgrind --tool=memcheck --error-exitcode=3 --errors-for-leak-kinds=none --num-callers=30
  --suppressions="$here/memcheck.supp")

QT_QPA_PLATFORM=xcb "${memcheck[@]}" --log-file="$log" "$program" 2>/dev/null &
pid=$!
xdotool search --sync --onlyvisible --name "Rotationsdynamik von Sternwirbeln" >/dev/null
sleep 2
for step in "527 682" "772 176" "776 268"; do xdotool mousemove $step click 1; sleep 3; done
xdotool mousemove 772 522 click 1; sleep 2      # Pause
xdotool mousemove 772 522 click 1; sleep 2      # Weiter
xdotool mousemove 814 563 click 1               # Ende
status=0
wait "$pid" || status=$?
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
