#!/usr/bin/env bash
# Installs what is needed, builds and runs every test in release, then the tests of the
# libraries, the shared helpers and the main program's Qt-free logic under ASan + UBSan,
# then each library fuzz target for 30 s and each of the main program's readers for 5 s.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"

echo "== release build"
bash tools/build.sh release
echo "== release tests"
ctest --test-dir build/release --output-on-failure -j "$(nproc)" --timeout 600

echo "== asan build (libraries, shared helpers and the program's logic)"
bash tools/build.sh asan sanitized_tests
echo "== asan tests"
ctest --test-dir build/asan -L sanitized --output-on-failure -j "$(nproc)" --timeout 600

echo "== fuzzing"
bash tools/fuzz.sh 30 5
