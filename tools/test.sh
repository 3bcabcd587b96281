#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: release, then ASan + UBSan, then
# each fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"

for kind in release asan; do
  echo "== $kind build"
  bash tools/build.sh "$kind"
  echo "== $kind tests"
  ctest --test-dir "build/$kind" --output-on-failure -j "$(nproc)" --timeout 600
done

echo "== fuzzing"
bash tools/fuzz.sh
