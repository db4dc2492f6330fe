#!/bin/sh
# Prints the magnetic loop after a calculation to a PDF, as its STAMPA button
# does, and reads the page back: the prompts and results must be text on the
# page (found by a text search), and the page must not be one raster image.
#   printed-page-text.sh DRIVER
set -eu
driver=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat >"$tmp/print.scn" <<STEPS
locale it
open frmloop
set txtdiametro 100
set txtsezione 22
set txtmhz 7.05
set txtwatt 100
click cmdcalcola
expect lblQ "1.444,31"
print-to $tmp/frmloop.pdf
click cmdstampa
expect-no-message
expect-focus cmdstampa
STEPS
QT_QPA_PLATFORM=offscreen "$driver" "$tmp/print.scn"
pdftotext -layout "$tmp/frmloop.pdf" "$tmp/frmloop.txt"
failures=0
for expected in "ANTENNE MAGNETICHE A LOOP" "potenza in Watt" "fattore di merito Q" "1.444,31" "5.580,62" "STAMPA DEL"; do
  if ! grep -qF -- "$expected" "$tmp/frmloop.txt"; then
    echo "FAIL: \"$expected\" is not text on the printed page"
    failures=$((failures + 1))
  fi
done
# pdfimages lists a header of two lines, then one line per image with its
# width and height: the style's small frame corners are images, the page is not.
images=$(pdfimages -list "$tmp/frmloop.pdf" | awk 'NR > 2 && ($4 > 100 || $5 > 100)' | wc -l)
if [ "$images" -ne 0 ]; then
  echo "FAIL: the printed page holds $images large raster image(s)"
  pdfimages -list "$tmp/frmloop.pdf"
  failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
  echo "--- text of the page"
  cat "$tmp/frmloop.txt"
  exit 1
fi
# At 1e20 W the voltages no longer fit their places on screen, where they are
# shortened with the mark; the page carries them whole. The voltage grows with
# the square root of the power: 5.580,62 V at 100 W is 5.580,62e9 V at 1e20 W,
# so its first digits are known by hand.
cat >"$tmp/huge.scn" <<STEPS
locale it
open frmloop
set txtdiametro 100
set txtsezione 22
set txtmhz 7.05
set txtwatt 100000000000000000000
click cmdcalcola
print-to $tmp/huge.pdf
click cmdstampa
expect-no-message
STEPS
QT_QPA_PLATFORM=offscreen "$driver" "$tmp/huge.scn"
pdftotext -layout "$tmp/huge.pdf" "$tmp/huge.txt"
if ! grep -qE '5\.580\.6[0-9]{2}\.[0-9]{3}\.[0-9]{3},[0-9]{2}' "$tmp/huge.txt" || grep -q '…' "$tmp/huge.txt"; then
  echo "FAIL: the printed page does not carry the whole voltage at 1e20 W"
  cat "$tmp/huge.txt"
  exit 1
fi
echo "The printed page is text and lines."
