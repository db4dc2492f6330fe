#!/bin/sh
# The driver exits non-zero on failed steps and names each with its line,
# the expected and the actual value.
driver=$1
steps=$2
out=$("$driver" "$steps" 2>/dev/null) && { echo "the driver passed a failing scenario"; exit 1; }
echo "$out"
for expected in \
  "failing.steps:4: text of lblformule" \
  'expected: "something else"' \
  'actual:   "R = V : I     W= V x I"' \
  "failing.steps:5: no control nosuchcontrol" \
  "failing.steps:6: cannot open frmnotbuilt: the modal window frmleggediohm is open" \
  "failing.steps:9: message" \
  'expected: "MANCANO DATI | ALTRO TITOLO | exclamation"' \
  "failing.steps:10: unexpected message" \
  "failing.steps:12: unknown step bogus-step" \
  "steps, 6 failed"; do
  echo "$out" | grep -qF -- "$expected" || { echo "missing from the report: $expected"; exit 1; }
done
