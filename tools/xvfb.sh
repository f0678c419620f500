# Sourced: an Xvfb server for this shell, the program started on it, and the places of the
# program's controls on its screen. Needs xvfb, x11-utils and xdotool.

# Screen positions "x y": the centres of the controls, and the drawing area's top-left corner.
# Without a window manager the window sits at (0, 0) with no frame, so client coordinates are
# screen coordinates.
declare -gA CONTROL_AT=(
  [zur-simulation]="527 682"         # Panel7 8,8 + Button9 447,656, 145 x 37
  [anzahl-der-modellsterne]="744 130" # Panel3 616,8 + Panel5 48,16 + TrackBar2 12,90, 137 x 32
  [galaxie-erzeugen]="772 176"       # Panel3 + Panel5 + Button1 32,140, 153 x 25
  [mit-dunkler-materie]="776 268"    # Panel3 + Panel2 48,208 + Button3 32,40, 161 x 25
  [ohne-dunkler-materie]="776 308"   # Panel3 + Panel2 + Button7 32,80
  [starre-scheibe]="776 348"         # Panel3 + Panel2 + Button8 32,120
  [inklination]="755 418"            # Panel3 + Panel4 48,376 + ScrollBar2 15,28, 153 x 12
  [inklination-rechts]="826 418"     # the right arrow of ScrollBar2
  [pause-weiter]="772 522"           # Panel3 + Panel6 48,439 + Button4/Button6 32,63, 153 x 25
  [info]="738 563"                   # Panel3 + Panel6 + Button5 39,104, 70 x 25
  [ende]="814 563"                   # Panel3 + Panel6 + Button2 115,104, 70 x 25
  [zeichenflaeche]="8 8"             # Panel1's top-left corner, 600 x 600
)

# Processes this shell started, stopped when it exits (the server last).
STARTED_PIDS=()
stop_started_processes() { kill "${STARTED_PIDS[@]}" 2>/dev/null || true; }
stop_on_exit() {
  STARTED_PIDS=("$1" "${STARTED_PIDS[@]}")
  trap stop_started_processes EXIT
}

# Starts Xvfb on a free display and sets DISPLAY and XVFB_PID; its screen is XVFB_SCREEN
# (WIDTHxHEIGHT) when set, else 1280x1024. Xvfb chooses the display and
# writes its number once it takes connections: a number chosen here could be taken by another
# server in the meantime, whose screen the caller would then read.
start_xvfb() {
  local numbered
  numbered="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024}x24" -noreset 3>"$numbered" >/dev/null 2>&1 &
  XVFB_PID=$!
  stop_on_exit "$XVFB_PID"
  for _ in $(seq 100); do
    if [ -s "$numbered" ]; then
      export DISPLAY=":$(head -n 1 "$numbered")"
      rm -f "$numbered"
      xdpyinfo >/dev/null 2>&1 && return 0
      break
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numbered"
  echo "Xvfb did not start" >&2
  return 1
}

# Runs a command (the program, or the program under a tool that runs it in its own process) in
# the background with its errors discarded and waits until the program's window is visible,
# found by its process, whatever language its title is in. Sets PROGRAM_PID and PROGRAM_WINDOW
# (the window's id, decimal).
start_program() {
  "$@" 2>/dev/null &
  PROGRAM_PID=$!
  stop_on_exit "$PROGRAM_PID"
  PROGRAM_WINDOW=$(xdotool search --sync --onlyvisible --pid "$PROGRAM_PID" | head -n 1)
}

# Clicks a control of CONTROL_AT with the left mouse button.
click() {
  # shellcheck disable=SC2086  # "x y" are two arguments
  xdotool mousemove ${CONTROL_AT[$1]} click 1
}

# Prints every place of CONTROL_AT as "name x y", one a line.
print_control_positions() {
  local name
  for name in "${!CONTROL_AT[@]}"; do echo "$name ${CONTROL_AT[$name]}"; done
}
