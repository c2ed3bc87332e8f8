#!/bin/bash
# Two runs of the check on another machine's letters (MismaSuperficie.cmake)
# on one build at the same time, a stand-in for the test program writing the
# layouts: the second starts while the first is inside its first pass, and
# the first compares its two passes before the second writes its last. Each
# run writes in a folder of its own under the temporary folder given, so
# both pass; after them the build's name for the layouts is a link to the
# folder of the run that ended last, holding both passes' layouts, and a
# folder an earlier version left under that name has gone.
#
#   bash test_misma_superficie.sh <cmake> <MismaSuperficie.cmake>
set -u
cmake=$1
guion=$2
raiz=$(mktemp -d "${TMPDIR:-/tmp}/brovena-misma.XXXXXX") || exit 1
trap 'rm -rf "$raiz"' EXIT
mkdir "$raiz/tmp" "$raiz/build"
salida=$raiz/build/superficie-otra-letra
# The layout of an earlier version, a folder of its own.
mkdir -p "$salida/propia"
echo viejo > "$salida/propia/viejo.txt"

# The test program: one state whose only line names the run; a pass waits,
# once its layout is written, for the file ESPERA_<pass> names.
programa=$raiz/programa.sh
cat > "$programa" <<'EOF'
#!/bin/bash
vez=$(basename "$(dirname "$BROVENA_SUPERFICIE_PLANO")")
mkdir -p "$BROVENA_SUPERFICIE"
printf '== estado\nrun %s\n' "$CORRIDA" > "$BROVENA_SUPERFICIE_PLANO"
touch "$MARCAS/$CORRIDA-$vez"
espera=ESPERA_$vez
if [ -n "${!espera:-}" ]; then
  for _ in $(seq 3000); do
    [ -e "${!espera}" ] && exit 0
    sleep 0.1
  done
  echo "never went on: ${!espera}" >&2
  exit 1
fi
EOF
chmod +x "$programa"
marcas=$raiz/marcas
mkdir "$marcas"

# Until the file exists, with a bound no loaded machine reaches.
esperar() {
  for _ in $(seq 3000); do
    [ -e "$1" ] && return 0
    kill -0 "$2" 2>/dev/null || { [ -e "$1" ] && return 0; echo "run $3 ended before $1" >&2; return 1; }
    sleep 0.1
  done
  echo "never came: $1" >&2
  return 1
}
correr() {
  env TMPDIR="$raiz/tmp" CORRIDA=$1 MARCAS="$marcas" "${@:2}" \
    "$cmake" -DPROGRAMA="$programa" -DPRUEBAS=/pruebas/test_uno.cpp -DCONFIG=/dev/null -DSALIDA="$salida" \
    -P "$guion" > "$raiz/$1.log" 2>&1
}

correr a ESPERA_propia="$marcas/sigue" &
pa=$!
esperar "$marcas/a-propia" $pa a || exit 1
correr b ESPERA_propia="$marcas/sigue" ESPERA_otra="$marcas/a-hecha" &
pb=$!
esperar "$marcas/b-propia" $pb b || exit 1
touch "$marcas/sigue"
wait $pa
ra=$?
touch "$marcas/a-hecha"
wait $pb
rb=$?
fallo=0
for r in a b; do
  eval rc=\$r$r
  if [ "$rc" != 0 ]; then
    echo "run $r failed:"
    cat "$raiz/$r.log"
    fallo=1
  fi
done
if [ ! -L "$salida" ]; then
  echo "$salida is no link"
  ls -la "$salida"
  exit 1
fi
destino=$(readlink "$salida")
case "$destino" in
  "$raiz/tmp/brovena-otra-letra."*) ;;
  *) echo "$salida names $destino, not a folder of the temporary folder given"; fallo=1 ;;
esac
for vez in propia otra; do
  if [ "$(tail -n 1 "$salida/$vez/test_uno.txt" 2>/dev/null)" != "run b" ]; then
    echo "the $vez layout is not the last run's: $(cat "$salida/$vez/test_uno.txt" 2>&1)"
    fallo=1
  fi
done
[ -e "$salida/propia/viejo.txt" ] && { echo "the earlier version's folder stays"; fallo=1; }
restos=$(ls -d "$raiz"/tmp/brovena-otra-letra.* | grep -v -x -F "$destino")
[ -n "$restos" ] && { echo "the first run's folder stays beside the last's: $restos"; fallo=1; }
ls "$raiz"/build | grep -v -x superficie-otra-letra && { echo "left in the build folder"; fallo=1; }
exit $fallo
