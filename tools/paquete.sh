#!/usr/bin/env bash
# Installs what is needed and makes the Debian package from a build of its
# own, build-paquete/: the program and what it ships, without the tests or
# the benchmarks, compiled with the flags Debian gives a release build
# (dpkg-buildflags with every hardening feature: -D_FORTIFY_SOURCE=2,
# -fstack-protector-strong, PIE, -z relro -z now), its binaries stripped.
# It ends with the package's path: build-paquete/brovena_<version>_amd64.deb.
# The same sources make the same package, byte for byte, wherever they stand
# and whenever they are built: dpkg-buildflags maps the folder of the sources
# to "." in what the compiler writes (-ffile-prefix-map), the program carries
# no path of the build, and every file of the package is dated by the
# release (SOURCE_DATE_EPOCH, else the commit's time: cmake/Epoca.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
bandera() { dpkg-buildflags --get "$1"; }
# No debug information: the binaries are stripped for the package.
sin_g() { sed -E 's/(^| )-g( |$)/ /g'; }
# The program is C++ only: no C flags.
cxxflags="$(bandera CPPFLAGS) $(bandera CXXFLAGS | sin_g) -DNDEBUG"
ldflags="$(bandera LDFLAGS)"
opciones=()
if command -v ccache >/dev/null; then
  opciones+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-paquete -G Ninja -DCMAKE_BUILD_TYPE=None -DBROVENA_TESTS=OFF -DBROVENA_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" \
  "-DCMAKE_SHARED_LINKER_FLAGS=$ldflags" "-DCMAKE_MODULE_LINKER_FLAGS=$ldflags" "${opciones[@]}"
cmake --build build-paquete -j "$(nproc)" --target brovena_program
cd build-paquete
rm -f brovena_*_amd64.deb
cpack -G DEB >/dev/null
ls "$PWD"/brovena_*_amd64.deb
