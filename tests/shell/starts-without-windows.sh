#!/bin/sh
# The program shows its main window without loading the windows library, the
# print module, the plot module or the chart library: they load when first needed.
#   starts-without-windows.sh PROGRAM
QT_QPA_PLATFORM=offscreen "$1" &
pid=$!
# Until the platform plugin is in (the program is past its start), however
# long a busy machine makes that take; then a second more for the window.
tries=0
until grep -q libqoffscreen "/proc/$pid/maps" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 1200 ] || ! kill -0 "$pid" 2>/dev/null; then
    break
  fi
  sleep 0.05
done
sleep 1
maps=$(cat /proc/$pid/maps 2>/dev/null)
kill $pid 2>/dev/null
wait $pid 2>/dev/null
echo "$maps" | grep -q libzefirante_core || { echo "the program did not stay up"; exit 1; }
for part in libzefirante_windows zefirante-print zefirante-plot libQt6Charts libQt6Svg; do
  if echo "$maps" | grep -q "$part"; then
    echo "$part is loaded at start"
    exit 1
  fi
done
echo "Started without the windows library, the print and plot modules and the chart library."
