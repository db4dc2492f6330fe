#!/usr/bin/env bash
# Sets everything up, builds and runs every test headless: first in the
# Release build, then again (unit tests, scenarios, monkey test) in a build
# with AddressSanitizer and UndefinedBehaviorSanitizer, where the first report
# fails the test. The last ctest's closing lines are the last lines printed.
set -euo pipefail
cd "$(dirname "$0")"
export QT_QPA_PLATFORM=offscreen
scripts/setup.sh
# Before any test: every program the tests call comes from a package the set-up installs.
scripts/check-tools.py
ctest --test-dir build --output-on-failure -j"$(nproc)"
BUILD_DIR=build-asan CMAKE_ARGS=-DZF_SANITIZE=ON scripts/setup.sh
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
