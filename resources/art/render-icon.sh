#!/usr/bin/env bash
# Redraws the program's icon and renders it to the PNGs of the hicolor theme
# in resources/icons/ (needs python3 and rsvg-convert from librsvg2-bin). The
# build installs those PNGs and icon.svg; it renders nothing itself.
set -euo pipefail
cd "$(dirname "$0")"
id=io.github.zefirante.zefirante
python3 draw_icon.py
for size in 16 24 32 48 64 128 256; do
  # The small sizes get the drawing without fine detail, which would blur.
  source=icon.svg
  [ "$size" -le 32 ] && source=icon-small.svg
  dir=../icons/hicolor/${size}x${size}/apps
  mkdir -p "$dir"
  rsvg-convert -w "$size" -h "$size" "$source" -o "$dir/$id.png"
done
