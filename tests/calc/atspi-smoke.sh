#!/bin/sh
# Runs atspi-smoke.py against the scenario driver holding the Ohm's-law
# window, the T and π pads with their help page, and the main
# window open, on a virtual X server with its own session and accessibility buses.
# Usage: atspi-smoke.sh DRIVER
driver=$1
here=$(dirname "$0")
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "FAIL: python3-gi and gir1.2-atspi-2.0 are not installed (scripts/setup.sh installs them)"
    exit 1
fi
scenario=$(mktemp)
said=$(mktemp)
trap 'rm -f "$scenario" "$said"' EXIT
cat > "$scenario" <<'EOF'
locale it
open frmretiaTePgreco
wait 300
key F1
wait 300
open FRMZEFIRANTE
open frmleggediohm
wait 60000
EOF
"$here/../virtual-display.sh" dbus-run-session -- sh -c '
    # The reader first, listening, as a screen reader runs before a program starts.
    /usr/bin/python3 "$3" &
    reader=$!
    sleep 2
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" "$2" >"$4" 2>&1 &
    program=$!
    wait $reader
    status=$?
    kill $program 2>/dev/null
    # What the scenario said of its steps, where the reading failed.
    [ $status -eq 0 ] || grep -v "^QStandardPaths" "$4"
    exit $status' sh "$driver" "$scenario" "$here/atspi-smoke.py" "$said"
