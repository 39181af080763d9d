#!/usr/bin/env bash
# ratoba --data-dir refuses a path it cannot keep its files in: one line naming the path and why, exit 2,
# and no window (the program would otherwise run until closed: the time limit catches that).
set -uo pipefail
ratoba="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
mkdir -m 700 "$dir/run"
export XDG_RUNTIME_DIR="$dir/run"  # else Qt warns about it on the same stream
fail() { echo "$1"; exit 1; }

echo x >"$dir/file"
check() {  # path, expected reason
  out="$(timeout 20 "$ratoba" --data-dir "$1" 2>&1)"
  rc=$?
  [ "$rc" -eq 2 ] || fail "--data-dir $1: exit $rc, output: $out"
  [ "$out" = "ratoba: --data-dir $1: $2" ] || fail "--data-dir $1: $out"
}
check "$dir/file" "not a folder"
check "$dir/file/sub" "cannot be created: Not a directory"
[ "$(cat "$dir/file")" = x ] || fail "the file was changed"
echo ok
