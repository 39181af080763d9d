#!/usr/bin/env bash
# ratoba-sim settings FILE prints the six settings as the game reads them.
set -euo pipefail
sim="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

printf '[setup]\r\nSkill=7\r\nJoker=1\r\n Debug = -1 \r\nProof=12abc\r\n' >"$dir/r.INI"
expected=$'Skill=0\nUseJoker=1\nDecayOn=0\nDebugOn=-1\nSortOn=0\nProofOn=12'
actual="$("$sim" settings "$dir/r.INI")"
[ "$actual" = "$expected" ] || { echo "got:"; echo "$actual"; exit 1; }

actual="$("$sim" settings "$dir/missing.INI")"
[ "$actual" = $'Skill=0\nUseJoker=0\nDecayOn=0\nDebugOn=0\nSortOn=0\nProofOn=0' ] || { echo "$actual"; exit 1; }

if "$sim" settings 2>/dev/null; then echo "no FILE should fail"; exit 1; fi
echo ok
