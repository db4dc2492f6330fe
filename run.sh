#!/usr/bin/env bash
# Sets up what running needs, builds the program alone in Release (the tests
# build in ./test.sh) and starts ZEFIRANTE.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "ZEFIRANTE needs a graphical session (X11 or Wayland): start ./run.sh from a desktop's terminal." >&2
  echo "To run it headless, where nobody sees its windows, under a virtual display:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x1024x24' ./run.sh" >&2
  exit 1
fi
scripts/setup.sh zefirante
exec ./build/zefirante "$@"
