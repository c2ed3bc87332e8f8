#!/bin/bash
# Builds the walks through the program (tests/app/test_recorrido*.cpp) and runs
# them on a real X display (Xvfb, 1600 x 1000), so the surface check of every
# window state runs there and leaves its picture in <build>/superficie/.
#
#   bash tools/superficie.sh            # Xvfb alone
#   bash tools/superficie.sh --wm       # Xvfb with a window manager (openbox)
#   bash tools/superficie.sh --docs     # and renew the pictures of docs/images/
#
# BUILD names another build folder (default build). The pictures of the last
# run replace those of the one before.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
build=${BUILD:-build}
gestor=""
docs=0
for opcion in "$@"; do
  case "$opcion" in
    --wm) gestor=openbox ;;
    --docs) docs=1 ;;
    *) echo "unknown option: $opcion (--wm, --docs)" >&2; exit 2 ;;
  esac
done
# The states the README shows: docs/images/<picture> from the walk's state.
imagenes_docs=(
  "main-window.png:filters-main-RConResult.png"
  "bet-editor.png:cover-with-filters-editor-directa.png"
)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
# The walks are tests of the program pruebas_app, each run by its file.
recorridos=(tests/app/test_recorrido*.cpp)
ninja -C "$build" pruebas_app
rm -rf "$build/superficie"
mkdir -p "$build/superficie"
export BROVENA_SUPERFICIE="$raiz/$build/superficie"
estado=0
for f in "${recorridos[@]}"; do
  programa=("$raiz/$build/tests/app/pruebas_app" "--pruebas_de=$f")
  if [ -n "$gestor" ]; then
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" \
      bash -c "$gestor >/dev/null 2>&1 & sleep 1; $(printf '%q ' "${programa[@]}")" || estado=1
  else
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" "${programa[@]}" || estado=1
  fi
done
# The start-up beside an empty window on the same display (bench/app); not
# when only the pictures are renewed.
if [ "$docs" = 0 ] && ninja -C "$build" bench_arranque >/dev/null 2>&1; then
  comando="'$raiz/$build/bench/app/bench_arranque' --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true"
  if [ -n "$gestor" ]; then
    comando="$gestor >/dev/null 2>&1 & sleep 1; $comando"
  fi
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24" bash -c "$comando" || estado=1
fi
echo "pictures: $BROVENA_SUPERFICIE ($(ls "$BROVENA_SUPERFICIE" | wc -l) files)"
if [ "$docs" = 1 ]; then
  # Only from walks that passed, and only when every picture is there.
  if [ "$estado" != 0 ]; then
    echo "docs/images left as they were: a walk failed" >&2
    exit $estado
  fi
  for par in "${imagenes_docs[@]}"; do
    if [ ! -f "$BROVENA_SUPERFICIE/${par#*:}" ]; then
      echo "docs/images left as they were: no picture ${par#*:}" >&2
      exit 1
    fi
  done
  mkdir -p docs/images
  for par in "${imagenes_docs[@]}"; do
    cp "$BROVENA_SUPERFICIE/${par#*:}" "docs/images/.${par%%:*}.tmp"
    mv "docs/images/.${par%%:*}.tmp" "docs/images/${par%%:*}"
    echo "docs/images/${par%%:*} from ${par#*:}"
  done
fi
exit $estado
