#!/bin/sh
# Runs a command on a virtual X server of its own:
#   virtual-display.sh COMMAND [ARGUMENT]...
# The server picks its display number itself (-displayfd), taking one it can
# listen on in full. A number chosen by looking for free lock files, as
# xvfb-run -a does, can already be in use by a server whose lock files are not
# in this /tmp, or be taken by a test started at the same moment, and the test
# then talks to a display that is not its own.
set -eu
command -v Xvfb >/dev/null || { echo "FAIL: Xvfb is not installed (scripts/setup.sh installs xvfb)" >&2; exit 1; }
fifo_dir=$(mktemp -d)
trap 'rm -rf "$fifo_dir"' EXIT
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" 2>"$fifo_dir/log" &
server=$!
read -r number <"$fifo_dir/display" || true
if [ -z "${number:-}" ]; then
    echo "FAIL: the virtual X server did not start:" >&2
    cat "$fifo_dir/log" >&2
    exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
exit $status
