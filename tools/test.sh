#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
opciones=()
# CI runs the tests and leaves the benchmarks out (docs/tests.md); a
# developer's run of this command builds them too, so a benchmark that no
# longer compiles fails it.
if [ -n "${CI:-}" ]; then
  opciones+=("-DBROVENA_BENCH=OFF")
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opciones[@]}"
cmake --build build -j "$jobs"
cd build
ctest --output-on-failure -j "$jobs" --timeout 900
