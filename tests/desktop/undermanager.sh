#!/bin/bash
# Runs a command on a screen of its own of the size given, under a window manager (openbox), as
# on a classroom's projector: a maximised window there fills what the manager's frame leaves.
# The command's exit status is the script's. Needs xvfb, x11-utils and openbox.
# Usage: undermanager.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
set -euo pipefail
size="$1"
shift
source "$(dirname "$0")/../../tools/xvfb.sh"
XVFB_SCREEN="$size" start_xvfb
openbox >/dev/null 2>&1 &
stop_on_exit "$!"
# The manager is there once it names its check window on the root window.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" || {
  echo "the window manager did not start" >&2
  exit 1
}
STERNWIRBEL_SCREEN="$size" QT_QPA_PLATFORM=xcb "$@"
