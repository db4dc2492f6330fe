#!/bin/sh
# Prints the magnetic loop after a calculation to a PDF, as its STAMPA button
# does, and reads the page back: the prompts and results must be text on the
# page (found by a text search), spelt letter by letter (no "ffi" ligature,
# which a search for "efficienza" misses), the window's caption heads the
# page and titles the document, and the page must not be one raster image.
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
for expected in "ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE" "potenza in Watt" "fattore di merito Q" \
                "Percentuale di efficienza" "Efficienza in dB" "1.444,31" "5.580,62" "STAMPA DEL"; do
  if ! grep -qF -- "$expected" "$tmp/frmloop.txt"; then
    echo "FAIL: \"$expected\" is not text on the printed page"
    failures=$((failures + 1))
  fi
done
for ligature in ﬀ ﬁ ﬂ ﬃ ﬄ; do
  if grep -qF -- "$ligature" "$tmp/frmloop.txt"; then
    echo "FAIL: the printed page spells letters as the ligature \"$ligature\":"
    grep -F -- "$ligature" "$tmp/frmloop.txt"
    failures=$((failures + 1))
  fi
done
title=$(pdfinfo "$tmp/frmloop.pdf" | sed -n 's/^Title: *//p')
if [ "$title" != "ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE" ]; then
  echo "FAIL: the document's title is \"$title\", not the window's caption"
  failures=$((failures + 1))
fi
# The caption heads the page: it is the first line of text.
first=$(grep -m1 . "$tmp/frmloop.txt" | sed 's/^ *//; s/ *$//')
if [ "$first" != "ANTENNE MAGNETICHE A LOOP DI PICCOLA DIMENSIONE" ]; then
  echo "FAIL: the page begins with \"$first\", not with the window's caption"
  failures=$((failures + 1))
fi
# pdfimages lists a header of two lines, then one line per image with its
# width and height: the style's small frame corners are images, the page is not.
images=$(pdfimages -list "$tmp/frmloop.pdf" | awk 'NR > 2 && ($4 > 100 || $5 > 100)' | wc -l)
if [ "$images" -ne 0 ]; then
  echo "FAIL: the printed page holds $images large raster image(s)"
  pdfimages -list "$tmp/frmloop.pdf"
  failures=$((failures + 1))
fi
# The sheets of the base-loaded vertical and of the EH antenna hold what the
# user reads, not their buttons.
cat >"$tmp/buttons.scn" <<STEPS
locale it
open frmAntAcc
print-to $tmp/frmAntAcc.pdf
click cmdstampa
expect-no-message
close frmAntAcc
open frmEHstar
print-to $tmp/frmEHstar.pdf
click cmdstampa
expect-no-message
STEPS
QT_QPA_PLATFORM=offscreen "$driver" "$tmp/buttons.scn"
for sheet in "frmAntAcc:Lunghezza del radiatore:CALCOLA|AVVISO|STAMPA|E S C I" \
             "frmEHstar:frequenza in MHz:CALCOLA|S T A M P A|Conversioni AWG"; do
  form=${sheet%%:*}
  rest=${sheet#*:}
  shown=${rest%%:*}
  buttons=${rest#*:}
  pdftotext -layout "$tmp/$form.pdf" "$tmp/$form.txt"
  if ! grep -qF -- "$shown" "$tmp/$form.txt"; then
    echo "FAIL: \"$shown\" is not text on the printed sheet of $form"
    failures=$((failures + 1))
  fi
  if grep -qwE -- "$buttons" "$tmp/$form.txt"; then
    echo "FAIL: the printed sheet of $form shows its buttons:"
    grep -wE -- "$buttons" "$tmp/$form.txt"
    failures=$((failures + 1))
  fi
done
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
