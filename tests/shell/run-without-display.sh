#!/bin/sh
# ./run.sh without a display builds nothing: it says that a graphical session
# is needed, gives the virtual display only as the way to run headless, and
# exits with status 1.
#   run-without-display.sh SOURCE_DIR
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1/run.sh" 2>&1)
status=$?
failed=0
[ "$status" = 1 ] || { echo "exit status $status, not 1"; failed=1; }
echo "$out" | head -n 1 | grep -q "needs a graphical session" || { echo "the first line does not say a graphical session is needed"; failed=1; }
echo "$out" | grep -q "headless" || { echo "the virtual display is not given as the way to run headless"; failed=1; }
echo "$out" | grep -q "xvfb-run .* \./run\.sh$" || { echo "no xvfb-run line for ./run.sh"; failed=1; }
[ "$failed" = 0 ] || { echo "$out"; exit 1; }
echo "run.sh without a display: one message, status 1."
