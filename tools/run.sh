#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it on the demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target brovena_program
exec build/Brovena/brovena
