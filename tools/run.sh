#!/usr/bin/env bash
# Installs what is needed, builds everything but the benchmarks and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
bash tools/build.sh release
if [ -x build/release/bin/Tessaly ]; then
  exec build/release/bin/Tessaly "$@"
fi
echo "Built in build/release/bin (the main window is not built yet):"
ls -1 build/release/bin
