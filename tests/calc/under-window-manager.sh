#!/bin/sh
# Runs the placement tests on a virtual X server with a small window manager,
# which frames windows the way a desktop does.
#   under-window-manager.sh TEST-PROGRAM
set -eu
program=$1
exec xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  QT_QPA_PLATFORM=xcb "$0" --gtest_filter="WindowManager.*"
  status=$?
  kill $wm 2>/dev/null || true
  exit $status' "$program"
