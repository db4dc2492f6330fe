#!/bin/sh
# The program shows its main window without loading the windows library or
# the print module: they load when first needed.
#   starts-without-windows.sh PROGRAM
QT_QPA_PLATFORM=offscreen "$1" &
pid=$!
sleep 1
maps=$(cat /proc/$pid/maps 2>/dev/null)
kill $pid 2>/dev/null
wait $pid 2>/dev/null
echo "$maps" | grep -q libzefirante_core || { echo "the program did not stay up"; exit 1; }
for part in libzefirante_windows zefirante-print; do
  if echo "$maps" | grep -q "$part"; then
    echo "$part is loaded at start"
    exit 1
  fi
done
echo "Started without the windows library and the print module."
