#!/usr/bin/env bash
# ratoba-sim scores FILE and record FILE print what the game reads from those files.
set -euo pipefail
sim="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
fail() { echo "$1"; exit 1; }

# Scores: a checked entry, a hand-edited one (numbers dropped, name kept), and defaults for the rest.
printf '[Score]\r\nScore0=300,12,0,12657\r\nGamer0=Taro\r\nScore1=900,1,0,1\r\nGamer1=Cheat\r\n' >"$dir/s.INI"
out="$("$sim" scores "$dir/s.INI")"
[ "$(printf '%s\n' "$out" | wc -l)" -eq 10 ] || fail "ten lines expected: $out"
[ "$(printf '%s\n' "$out" | sed -n 1p)" = $'1\t300\t12\tTaro' ] || fail "line 1: $out"
[ "$(printf '%s\n' "$out" | sed -n 2p)" = $'2\t0\t0\tCheat' ] || fail "line 2: $out"
[ "$(printf '%s\n' "$out" | sed -n 10p)" = $'10\t0\t0\tラトバ for Windows' ] || fail "line 10: $out"

# Record: a valid plain deal, then the same with one card dealt twice.
cards() { seq -s, "$1" "$2"; }
{
  echo "[Player]"
  echo "Player0=0,13,13,1,0,20,$(cards 1 13),0,0,0"
  echo "Player1=3,13,13,14,0,-20,$(cards 14 26),0,0,0"
  echo "Player2=2,13,13,27,0,10,$(cards 27 39),0,0,0"
  echo "Player3=1,13,13,40,0,-10,$(cards 40 52),0,0,0"
} >"$dir/Zcard.CRD"
out="$("$sim" record "$dir/Zcard.CRD")"
[ "$(printf '%s\n' "$out" | sed -n 1p)" = "Player0=0,13,13,1,0,20,$(cards 1 13),0,0,0" ] || fail "$out"
[ "$(printf '%s\n' "$out" | sed -n 5p)" = "replayable" ] || fail "$out"

sed -i 's/^Player3=1,13,13,40,0,-10,40,/Player3=1,13,13,40,0,-10,1,/' "$dir/Zcard.CRD"
out="$("$sim" record "$dir/Zcard.CRD")"
[ "$(printf '%s\n' "$out" | sed -n 5p)" = "refused: Player3: card 1 in slot 1 dealt twice" ] || fail "$out"

# A record too large to read is refused as such, not as a missing seat.
cp "$dir/Zcard.CRD" "$dir/big.CRD"
truncate -s 17M "$dir/big.CRD"
out="$("$sim" record "$dir/big.CRD")"
[ "$(printf '%s\n' "$out" | sed -n 5p)" = "refused: record file is larger than 16 MiB" ] || fail "$out"

out="$("$sim" record "$dir/none.CRD")"
[ "$(printf '%s\n' "$out" | sed -n 2p)" = "Player1=$(printf '0%.0s,' $(seq 21))0" ] || fail "$out"
[ "$(printf '%s\n' "$out" | sed -n 5p)" = "refused: no record file" ] || fail "$out"
echo ok
