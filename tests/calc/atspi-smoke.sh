#!/bin/sh
# Runs atspi-smoke.py against the scenario driver holding the Ohm's-law window
# open, on a virtual X server with its own session and accessibility buses.
# Usage: atspi-smoke.sh DRIVER
driver=$1
here=$(dirname "$0")
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "FAIL: python3-gi and gir1.2-atspi-2.0 are not installed (scripts/setup.sh installs them)"
    exit 1
fi
scenario=$(mktemp)
trap 'rm -f "$scenario"' EXIT
printf 'locale it\nopen frmleggediohm\nwait 60000\n' > "$scenario"
"$here/../virtual-display.sh" dbus-run-session -- sh -c '
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" "$2" >/dev/null &
    program=$!
    /usr/bin/python3 "$3"
    status=$?
    kill $program 2>/dev/null
    exit $status' sh "$driver" "$scenario" "$here/atspi-smoke.py"
