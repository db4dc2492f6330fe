#!/usr/bin/env bash
# Runs the scenario driver with the core library copied into a folder that
# lacks the windows library, the print module or the circuit module (the dynamic loader takes the
# copy through LD_LIBRARY_PATH), as an install that lost a file would: the
# user must read which part is missing and why.
#   missing-parts.sh DRIVER CORE_LIBRARY WINDOWS_LIBRARY STEPS_FOLDER
set -uo pipefail
driver=$1
core=$2
windows=$3
steps=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The loader's reason for a file that is not there, in Qt's Italian: the
# driver speaks Italian, Qt's own texts included.
absent="La libreria dinamica non è stata trovata."

# run FOLDER STEPS: the driver's report on the steps, with the folder written in.
run() {
  sed -e "s|@DIR@|$1|g" -e "s|@REASON@|$absent|g" "$steps/$2" >"$1/$2"
  LD_LIBRARY_PATH=$1 QT_QPA_PLATFORM=offscreen "$driver" "$1/$2" 2>&1
}

### Without the windows library
mkdir "$tmp/nowindows"
cp "$core" "$tmp/nowindows/"
out=$(run "$tmp/nowindows" missing-windows.steps)
echo "$out"
for expected in \
  "missing-windows.steps:9: menu entry \"Volt\" \"Volt-Amp-Ohm-Watt\" is disabled" \
  "missing-windows.steps:10: menu entry \"Linee\" \"R.O.S. - Return Loss\" is disabled" \
  "missing-windows.steps:11: Ctrl+F did not open the finder" \
  "steps, 3 failed"; do
  grep -qF -- "$expected" <<<"$out" || fail "missing from the report: $expected"
done

### Without the print module
mkdir "$tmp/noprint"
cp "$core" "$windows" "$tmp/noprint/"
out=$(run "$tmp/noprint" missing-print.steps)
echo "$out"
grep -qF "steps, 0 failed" <<<"$out" || fail "the print module's absence is not reported as expected"

### Without the circuit module (missing from the same folder)
out=$(run "$tmp/noprint" missing-circuit.steps)
echo "$out"
grep -qF "steps, 0 failed" <<<"$out" || fail "a pad without the circuit module does not calculate as expected"
grep -qF "zefirante-circuit.so: $absent" <<<"$out" || fail "the circuit module's absence is not said on standard error"

[ "$failures" -eq 0 ] || exit 1
echo "Missing parts reported."
