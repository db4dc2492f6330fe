#!/bin/sh
# Runs the placement tests on a virtual X server with a small window manager,
# which frames windows the way a desktop does.
#   under-window-manager.sh TEST-PROGRAM
set -eu
program=$1
exec "$(dirname "$0")/../virtual-display.sh" sh -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  # The window manager names itself on the root window once it has taken the
  # screen; the tests start then, however long that takes on a busy machine.
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1200 ] || ! kill -0 $wm 2>/dev/null; then
      echo "openbox did not take the screen" >&2
      exit 1
    fi
    sleep 0.05
  done
  status=0
  QT_QPA_PLATFORM=xcb "$0" --gtest_filter="WindowManager.*" || status=$?
  kill $wm 2>/dev/null || true
  exit $status' "$program"
