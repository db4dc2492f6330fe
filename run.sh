#!/usr/bin/env bash
# Sets everything up, builds in Release and starts ZEFIRANTE.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run the program under a virtual display:"
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' ./build/zefirante"
  exit 1
fi
exec ./build/zefirante
