#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test with ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
opciones=()
# CI only checks that the benchmarks build: their files are compiled as the
# tests are (docs/tests.md); a developer's build measures them as built.
if [ -n "${CI:-}" ]; then
  opciones+=("-DBROVENA_OPCIONES_BENCH=-O0;-g0")
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opciones[@]}"
cmake --build build -j "$jobs"
cd build
ctest --output-on-failure -j "$jobs" --timeout 900
