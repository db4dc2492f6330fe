#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need (those
# missing only) and builds the project in Release into build/: everything, or
# only the targets named (run.sh names the program, which brings the libraries
# and modules it loads).
#   scripts/setup.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev xvfb xauth x11-utils libxcb1-dev ccache openbox
          desktop-file-utils appstream dpkg-dev file lintian poppler-utils
          qt6-translations-l10n qt6-l10n-tools qt6-tools-dev qt6-charts-dev qt6-svg-dev libeigen3-dev ngspice python3 python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-daemon)
scripts/install-packages.sh "${packages[@]}"

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)" ${1:+--target "$@"}
