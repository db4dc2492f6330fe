#!/usr/bin/env bash
# Runs a build's whole test suite several times in a row while CPU hogs keep
# every core busy, and stops at the first run that fails: a test that passes
# only on a quiet machine fails here.
#   scripts/stress.sh [RUNS] [BUILD_DIR] [HOGS]
# RUNS defaults to 10, BUILD_DIR to build-asan (made by ./test.sh), HOGS to the
# number of cores. The log of a failed run is kept in BUILD_DIR/stress-run-N.log.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
build=${2:-build-asan}
hogs=${3:-$(nproc)}
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests built in $build: run ./test.sh first" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen

pids=()
stop_hogs() { [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true; }
trap stop_hogs EXIT
for _ in $(seq "$hogs"); do
  sh -c 'while :; do :; done' &
  pids+=($!)
done

for run in $(seq "$runs"); do
  start=$(date +%s)
  log="$build/stress-run-$run.log"
  if ctest --test-dir "$build" --output-on-failure -j"$(nproc)" >"$log" 2>&1; then
    echo "run $run of $runs: passed ($(tail -n 3 "$log" | grep -o '[0-9]* tests passed.*\|100% tests passed.*' | head -n 1), $(( $(date +%s) - start )) s)"
    rm -f "$log"
  else
    echo "run $run of $runs: FAILED after $(( $(date +%s) - start )) s; log: $log"
    grep -E '^\s*[0-9]+ - |tests passed' "$log" >&2 || true
    exit 1
  fi
done
echo "all $runs runs passed with $hogs CPU hogs"
