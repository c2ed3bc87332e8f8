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
# Its program and tools carry line tables only, which is what a failure's
# backtrace reads: the full debug information doubles the compile of an
# optimised unit.
if [ -n "${CI:-}" ]; then
  opciones+=("-DBROVENA_BENCH=OFF" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opciones[@]}"
cmake --build build -j "$jobs"
cd build
# Many tests spend their time waiting for a window or the test service: on
# a machine of few cores they run four at a time.
pruebas=$((jobs < 4 ? 4 : jobs))
ctest --output-on-failure -j "$pruebas" --timeout 900
