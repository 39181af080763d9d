#!/usr/bin/env bash
# Builds what the package needs a second time, from a copy of the sources in another folder and in
# another build folder, under another umask (077), with the first build's version, time stamp, build
# type and flags, and checks that the two packages are the same bytes.
set -uo pipefail
source_dir="$1" build="$2" version="$3" epoch="$4"
work=$(mktemp -d)
[ -n "${KEEP_WORK:-}" ] && echo "work: $work" >&2 || trap 'rm -rf "$work"' EXIT
copy="$work/a/folder/of/another/length/ratoba"
cpack_deb="$(dirname "$0")/../../scripts/cpack_deb.sh"
umask 077
bash "$(dirname "$0")/../../scripts/copy_sources.sh" "$source_dir" "$copy"

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
SOURCE_DATE_EPOCH="$epoch" cmake -S "$copy" -B "$work/build" -G "$(cached CMAKE_GENERATOR)" \
  -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(cached CMAKE_EXE_LINKER_FLAGS)" -DRATOBA_BENCH=OFF \
  -DRATOBA_VERSION_OVERRIDE="$version" >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log" >&2
  exit 1
}
cmake --build "$work/build" -j "${REPRODUCIBLE_JOBS:-4}" --target ratoba ratoba-sim icons compressed_docs \
  >"$work/build.log" 2>&1 || {
  tail -n 30 "$work/build.log" >&2
  exit 1
}
package() {  # BUILD-FOLDER OUT-FOLDER: the package's path
  bash "$cpack_deb" "$1" "$2" >"$2.log" 2>&1 || {
    cat "$2.log" >&2
    exit 1
  }
  echo "$2/ratoba_${version}_amd64.deb"
}
first=$(umask 022 && package "$build" "$work/first") || exit 1
second=$(package "$work/build" "$work/second") || exit 1
cmp "$first" "$second" || {
  echo "FAIL: the two packages differ:" >&2
  diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2
  dpkg-deb -x "$first" "$work/x1" && dpkg-deb -x "$second" "$work/x2" && diff -rq "$work/x1" "$work/x2" >&2
  exit 1
}
echo "two builds in different folders and under different umasks give the same package, $(stat -c %s "$first") bytes"
