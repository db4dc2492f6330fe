#!/usr/bin/env bash
# Redraws the pictures and renders them to the PNGs in resources/ (needs
# python3 and rsvg-convert from librsvg2-bin). The build uses the PNGs only.
set -euo pipefail
cd "$(dirname "$0")"
python3 draw.py
# Shown 1:1: the picture at the size of the main window (695 x 394 under the
# default fonts, bottom-anchored), and a double-size one for high-DPI screens.
rsvg-convert -w 696 -h 414 background.svg -o ../background.png
rsvg-convert -w 1392 -h 828 background.svg -o ../background@2x.png
rsvg-convert exit.svg -o ../exit.png
rsvg-convert info.svg -o ../info.png
