#!/usr/bin/env bash
# tools/build.sh <release|sanitize> [ninja targets...]: configures and builds one build tree,
# build/<kind>. Without targets it builds everything but the benchmarks (target `benchmarks`).
#   release   the program, the libraries and every test, optimised;
#   sanitize  clang under AddressSanitizer and UBSan, instrumented for libFuzzer once, so the
#             same objects serve the sanitized tests (target sanitized_tests) and the fuzz
#             targets (tools/fuzz.sh).
# BUILD_JOBS sets the number of parallel compiles (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."

kind="${1:-release}"
shift || true
compilers=()
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  # At -O1 with line tables only: the sanitizer pass must stay quick on two cores, and its
  # reports still name the file and line.
  sanitize)
    if ! command -v clang >/dev/null 2>&1 || ! command -v clang++ >/dev/null 2>&1; then
      echo "build.sh: clang is not installed; the sanitize build needs clang's libFuzzer" \
        "(apt-get install clang libclang-rt-14-dev)." >&2
      exit 1
    fi
    compilers=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DSAROVAN_FUZZ=ON) ;;
  *) echo "unknown build kind '$kind' (use release or sanitize)" >&2; exit 2 ;;
esac

export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so another clone of the same sources hits the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
# The precompiled headers are taken by the cache only with these.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S . -B "build/$kind" -G Ninja "${compilers[@]}" "${flags[@]}" >/dev/null
cmake --build "build/$kind" -j "${BUILD_JOBS:-$(nproc)}" -- "$@"
