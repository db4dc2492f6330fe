#!/usr/bin/env bash
# Builds the fuzz targets of the number conversions with clang and libFuzzer
# into build-fuzz/ and runs each for SECONDS (default 60), one after the
# other, keeping the corpus in build-fuzz/corpus/<target>/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     TARGET: parse pattern general readback
# A finding stops its target, prints FINDING (or the sanitizer report) and
# leaves the input as build-fuzz/crash-* ; replay it with
#   build-fuzz/<target>_fuzzer build-fuzz/crash-...
# Extra libFuzzer options can be given in FUZZ_OPTIONS (e.g. "-jobs=2").
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(parse pattern general readback)

packages=(clang libclang-rt-dev cmake qt6-base-dev)
scripts/install-packages.sh "${packages[@]}"

cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"

status=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus"
  echo "== $t: ${seconds} s"
  # shellcheck disable=SC2086
  if ! build-fuzz/${t}_fuzzer "$corpus" -dict=fuzz/numbers.dict -max_total_time="$seconds" \
      -artifact_prefix=build-fuzz/ -print_final_stats=1 ${FUZZ_OPTIONS:-}; then
    echo "== $t: FINDING (see above)"
    status=1
  fi
done
exit $status
