#!/usr/bin/env bash
# Redraws the pictures and renders them to the PNGs in resources/ (needs
# python3 and rsvg-convert from librsvg2-bin). The build uses the PNGs only.
set -euo pipefail
cd "$(dirname "$0")"
python3 draw.py
rsvg-convert background.svg -o ../background.png
rsvg-convert exit.svg -o ../exit.png
rsvg-convert info.svg -o ../info.png
