#!/usr/bin/env bash
# Runs a command on a fresh Debian 12: a system made with debootstrap, the
# sources of a commit copied in as a git archive (what a user without git
# gets), the command run inside it as root on at most four cores.
#
#   bash tools/debian-limpia.sh [options] [--] <command>
#
#   -c <commit>   the commit whose sources go in (HEAD by default)
#   -n            no sources: the system alone (with the files of -a)
#   -a <file>     a file copied into /root beside the sources (a package to
#                 install, say); may be given more than once
#   -d <folder>   the folder of the system, made afresh (a new one under
#                 /var/tmp by default); removed at the end unless -k
#   -k            keeps the system once the command ends
#   -b <folder>   a system debootstrap made before, copied instead of made
#                 anew (made there first when the folder does not exist)
#   -t <cores>    the cores the command runs on, as taskset takes them (the
#                 machine's last four by default)
#   -x            binds the host's /tmp/.X11-unix, so the command can show
#                 its windows on a display of the host (DISPLAY passes in)
#
# The sources land in /root/brovena, where the command runs (bash -lc).
# /proc, /dev, /sys (and with -x /tmp/.X11-unix) are bound for the run and
# let go however it ends. The command's exit code is the script's.
#
#   bash tools/debian-limpia.sh -- bash tools/test.sh
#   bash tools/debian-limpia.sh -n -a build-paquete/brovena_1.0.0_amd64.deb -- \
#       'apt-get install -y ./brovena_1.0.0_amd64.deb'
#
# It needs root (debootstrap, chroot, mount) and a network that reaches
# deb.debian.org.
set -euo pipefail
aqui="$(cd "$(dirname "$0")/.." && pwd)"
commit=HEAD
fuentes=1
archivos=()
sistema=""
conservar=0
base=""
nucleos=""
x11=0
while getopts "c:na:d:kb:t:x" o; do
  case "$o" in
    c) commit="$OPTARG" ;;
    n) fuentes=0 ;;
    a) archivos+=("$(realpath "$OPTARG")") ;;
    d) sistema="$OPTARG" ;;
    k) conservar=1 ;;
    b) base="$OPTARG" ;;
    t) nucleos="$OPTARG" ;;
    x) x11=1 ;;
    *) sed -n '2,27p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "${1:-}" = "--" ] && shift
if [ $# -eq 0 ]; then
  sed -n '2,27p' "$0" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "debian-limpia.sh: it needs root (debootstrap, chroot, mount)" >&2
  exit 2
fi
for p in debootstrap taskset; do
  command -v "$p" >/dev/null || { echo "debian-limpia.sh: $p is not installed" >&2; exit 2; }
done
if [ -z "$nucleos" ]; then
  n=$(nproc --all)
  nucleos=$((n > 4 ? n - 4 : 0))-$((n - 1))
fi
espejo=http://deb.debian.org/debian

if [ -z "$sistema" ]; then
  sistema=$(mktemp -d /var/tmp/debian-limpia.XXXXXX)
else
  rm -rf "$sistema"
  mkdir -p "$sistema"
fi
sistema="$(realpath "$sistema")"

montados=()
soltar() {
  local i
  for ((i = ${#montados[@]} - 1; i >= 0; i--)); do
    umount -l "${montados[$i]}" 2>/dev/null || true
  done
  montados=()
  if [ "$conservar" -eq 0 ]; then
    rm -rf --one-file-system "$sistema"
  else
    echo "debian-limpia.sh: the system stays in $sistema" >&2
  fi
}
trap soltar EXIT

if [ -n "$base" ]; then
  if [ ! -d "$base" ]; then
    debootstrap bookworm "$base" "$espejo" >&2
  fi
  cp -a "$base"/. "$sistema"/
else
  debootstrap bookworm "$sistema" "$espejo" >&2
fi
cp /etc/resolv.conf "$sistema/etc/resolv.conf"

if [ "$fuentes" -eq 1 ]; then
  mkdir -p "$sistema/root/brovena"
  git -C "$aqui" archive --format=tar "$commit" | tar -x -C "$sistema/root/brovena"
fi
for a in "${archivos[@]}"; do
  cp "$a" "$sistema/root/"
done

atar() { # <host path> <path inside> [mount options]
  mkdir -p "$sistema$2"
  mount "${@:3}" "$1" "$sistema$2"
  montados+=("$sistema$2")
}
atar proc /proc -t proc
atar /sys /sys --rbind
mount --make-rslave "$sistema/sys"
atar /dev /dev --rbind
mount --make-rslave "$sistema/dev"
if [ "$x11" -eq 1 ]; then
  atar /tmp/.X11-unix /tmp/.X11-unix --bind
fi

donde=/root
[ "$fuentes" -eq 1 ] && donde=/root/brovena
orden="$*"
set +e
env -i HOME=/root TERM="${TERM:-dumb}" PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 ${DISPLAY:+DISPLAY="$DISPLAY"} \
  taskset -c "$nucleos" chroot "$sistema" /bin/bash -lc "cd '$donde' || exit 2
$orden"
codigo=$?
set -e
exit "$codigo"
