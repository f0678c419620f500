#!/bin/bash
# Runs under valgrind's memcheck: the program in Xvfb for a short animation (generate, run
# "mit Dunkler Materie", pause, resume, "Ende"), then the window test, the real-window
# animations and the scripted ones. Each step on the screen waits for what it expects to see
# there, as tst_xvfb does, never for a time: valgrind makes the program many times slower, and
# how much slower depends on the machine's load. Fails on any memcheck error, on a step whose
# picture does not come within its bound, and on a test that fails; the whole output of what
# failed is printed. Usage: memcheck.sh PROGRAM TST_WINDOW TST_CONTROLS TST_ANIMATION
set -euo pipefail
program="$1"; window="$2"; controls="$3"; animation="$4"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../tools/xvfb.sh"
start_xvfb
work="$(mktemp -d)"
log="$work/program.log"
trap 'stop_started_processes; rm -rf "$work"' EXIT
memcheck=(valgrind --tool=memcheck --error-exitcode=3 --errors-for-leak-kinds=none --num-callers=30
  --suppressions="$here/memcheck.supp")
# How long a picture may take to come under valgrind on a loaded machine, and how far apart
# two reads of the screen that match must be to say the program has stopped drawing.
bound_s=300
still_apart_s=0.5

# The drawing area as the screen shows it, into file $1 (exact colours: 8 bits a channel).
read_area() {
  # shellcheck disable=SC2086  # "x y" are two arguments
  set -- "$1" ${CONTROL_AT[zeichenflaeche]}
  import -window root -depth 8 -crop "600x600+$2+$3" +repage "ppm:$1"
}
# What the drawing area shows, in words: "info" (the info page's white ground covers most of
# it), "black" (every pixel), "axes" (the two grey axes whole, as after a generation) or
# "other".
area_shows() {
  /usr/bin/convert "$1" -format '%[fx:mean] %[fx:maxima] %[pixel:p{1,300}] %[pixel:p{300,1}] %[pixel:p{598,300}]\n' info: |
    awk '{ if ($1 > 0.5) print "info"; else if ($2 == 0) print "black";
           else if ($3 == $4 && $4 == $5 && $3 ~ /^(gray|srgb)\(140(,140,140)?\)$/) print "axes";
           else print "other" }'
}
fail() {
  echo "memcheck: $1" >&2
  cat "$log" >&2
  exit 1
}
# Waits until the drawing area shows what test $1 (a function of a picture's file) accepts,
# read twice $still_apart_s apart and the same both times. Leaves the picture in $work/now.ppm.
wait_for_still() {
  local what="$1" accept="$2" end=$((SECONDS + bound_s))
  read_area "$work/last.ppm"
  while ((SECONDS < end)); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep "$still_apart_s"
    read_area "$work/now.ppm"
    if cmp -s "$work/now.ppm" "$work/last.ppm" && "$accept" "$work/now.ppm"; then return 0; fi
    mv "$work/now.ppm" "$work/last.ppm"
  done
  fail "no still picture with $what within $bound_s s"
}
# Waits until the drawing area shows another picture than file $2.
wait_for_change() {
  local what="$1" end=$((SECONDS + bound_s))
  while ((SECONDS < end)); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended while waiting for $what"
    read_area "$work/now.ppm"
    cmp -s "$work/now.ppm" "$2" || return 0
    sleep 0.1
  done
  fail "the picture did not change ($what) within $bound_s s"
}
shows_info() { [[ "$(area_shows "$1")" == info ]]; }
shows_black() { [[ "$(area_shows "$1")" == black ]]; }
shows_axes() { [[ "$(area_shows "$1")" == axes ]]; }
shows_anything() { true; }

start_program env QT_QPA_PLATFORM=xcb "${memcheck[@]}" --log-file="$log" "$program"
wait_for_still "the info page" shows_info
click zur-simulation
wait_for_still "the black drawing area" shows_black
click galaxie-erzeugen
wait_for_still "the generated galaxy on its axes" shows_axes
cp "$work/now.ppm" "$work/generated.ppm"
click mit-dunkler-materie
wait_for_change "the run's first frame" "$work/generated.ppm"
click pause-weiter                              # Pause
wait_for_still "the paused run" shows_anything
cp "$work/now.ppm" "$work/paused.ppm"
click pause-weiter                              # Weiter
wait_for_change "the run going on" "$work/paused.ppm"
click ende
status=0
wait "$PROGRAM_PID" || status=$?
grep -E "ERROR SUMMARY" "$log"
[ "$status" -eq 0 ] || fail "program under memcheck: status $status"

# The tests' whole output is kept, and printed when one fails.
run_test() {
  local output="$work/test.log" status=0
  QT_QPA_PLATFORM=offscreen "${memcheck[@]}" "$@" >"$output" 2>&1 || status=$?
  if ((status != 0)); then
    cat "$output"
    echo "memcheck: $(basename "$1") ended with status $status" >&2
    exit 1
  fi
  grep -E "ERROR SUMMARY|Totals" "$output"
}
for test in "$window" "$controls"; do run_test "$test"; done
run_test "$animation" \
  differentialFramesAdvanceFromTheFirst pauseShowsOneMoreFrameAndHoldsTheFrameNumber \
  nestedRunsEndNewestFirstWithoutDrawing generationEndsTheRun rigidDiscTurnsAtItsSpeed
echo "memcheck: clean"
