#!/usr/bin/env bash
# Installs what is needed, builds and runs every test in release, then the tests of the
# libraries, the shared helpers and the main program's Qt-free logic under ASan + UBSan,
# then each library fuzz target for 30 s and each of the main program's readers for 5 s.
# The sanitized tests and the fuzz targets share one clang build. Each phase prints the time
# it took, and a summary closes the run, so a slow step shows in the log.
set -euo pipefail
cd "$(dirname "$0")/.."

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"

timings=()
run_started=$(date +%s)
# phase <title> <command...>: runs one step of the run and notes how long it took.
phase() {
  local title="$1" started seconds
  shift
  echo "== $title"
  started=$(date +%s)
  "$@"
  seconds=$(($(date +%s) - started))
  timings+=("$(printf '%-34s %5d s' "$title" "$seconds")")
  echo "== $title: ${seconds} s"
}

phase "set-up" bash tools/setup.sh
phase "release build" bash tools/build.sh release
phase "release tests" ctest --test-dir build/release --output-on-failure -j "$(nproc)" --timeout 600
phase "sanitize build (tests)" bash tools/build.sh sanitize sanitized_tests
phase "sanitized tests" ctest --test-dir build/sanitize -L sanitized --output-on-failure \
  -j "$(nproc)" --timeout 600
phase "fuzzing (with its targets' build)" bash tools/fuzz.sh 30 5

echo "== times"
printf '%s\n' "${timings[@]}"
printf '%-34s %5d s\n' "whole run" $(($(date +%s) - run_started))
