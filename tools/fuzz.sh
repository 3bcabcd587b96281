#!/usr/bin/env bash
# Builds every libFuzzer target (<library>/fuzz/<name>_fuzz.cpp, and the main program's
# readers in app/fuzz/<name>_fuzz.cpp) in the sanitize build (clang, AddressSanitizer and
# UBSan, build/sanitize), runs each for a bounded time on a copy of its seed folder
# (fuzz/<name>_seeds/ beside the source) and prints the seconds it ran and the number of
# executions. Exits non-zero on a finding; the input that caused it is kept under
# build/sanitize/run/<name>/findings/ and belongs in the seed folder and a table test once
# the fault is mended.
# Usage: tools/fuzz.sh [seconds per library target, default 60] [seconds per program
# target, default 30] [name filter, a grep pattern on the target names]
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
seconds="${1:-60}"
app_seconds="${2:-30}"
filter="${3:-.}"

mapfile -t sources < <(find ils_library vor_library app -path '*/fuzz/*_fuzz.cpp' 2>/dev/null |
  sort | grep -E -- "$filter")
if [ ${#sources[@]} -eq 0 ]; then
  echo "fuzz.sh: no fuzz targets found." >&2
  exit 1
fi
targets=()
for source in "${sources[@]}"; do
  targets+=("$(basename "$source" .cpp)")
done

# The sanitize build (tools/build.sh) instruments everything once for the sanitized tests and
# these targets; only the targets and what they link are built here.
bash tools/build.sh sanitize "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp"

# The main program's targets make their work folders under the temporary folder and remove
# them in an exit handler, which libFuzzer skips when a timed run ends, on a finding and on a
# signal. Each run therefore gets its own temporary folder, removed after it and on any exit.
scratch=""
remove_scratch() {
  if [ -n "$scratch" ]; then
    rm -rf "$scratch"
  fi
}
trap remove_scratch EXIT
trap 'remove_scratch; exit 130' INT TERM

status=0
for source in "${sources[@]}"; do
  target="$(basename "$source" .cpp)"
  seeds="$(dirname "$source")/${target%_fuzz}_seeds"
  work="$root/build/sanitize/run/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  if [ -d "$seeds" ]; then
    cp -R "$seeds/." "$work/corpus/"
  fi
  limit="$seconds"
  case "$source" in app/*) limit="$app_seconds" ;; esac
  scratch="$(mktemp -d "${TMPDIR:-/tmp}/${target}_run.XXXXXX")"
  started=$(date +%s)
  # The target runs in its own folder, so relative paths of mutated inputs land there.
  if (cd "$work" && TMPDIR="$scratch" "$root/build/sanitize/bin/$target" -max_total_time="$limit" \
      -timeout=30 -print_final_stats=1 -artifact_prefix="$work/findings/" corpus) \
      >"$work/fuzz.log" 2>&1; then
    outcome="no finding"
  else
    outcome="FINDING"
    status=1
  fi
  remove_scratch
  scratch=""
  ran=$(($(date +%s) - started))
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/fuzz.log" | tail -n 1)
  echo "$target: ran ${ran} s, ${executions:-unknown} executions, $outcome"
  if [ "$outcome" = "FINDING" ]; then
    tail -n 60 "$work/fuzz.log"
    echo "Input kept in: $(ls "$work/findings/" 2>/dev/null | sed "s|^|$work/findings/|" | tr '\n' ' ')"
  fi
done
exit $status
