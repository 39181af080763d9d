#!/usr/bin/env bash
# Pins the behaviour of whole games: the signature ratoba-sim simulate prints for fixed seeds, hand
# counts and rules. Any change in a deal, a decision or a traced event changes a signature and fails
# here. A change of behaviour that is meant re-pins the value below, in a commit that says why.
set -euo pipefail
sim="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# pinned signature, then the game's options
games=(
  "aac8aad1141a887b --hands 30 --seed 1"
  "b6e53319f4735ddd --hands 30 --seed 7 --joker"
  "afe667a7f819659e --hands 30 --seed 42 --decay"
  "c2a0ee81d72a88e6 --hands 60 --seed 1234 --joker --decay"
  # the stronger levels in every seat, the human's included
  "a5b21507fbc7bd41 --hands 12 --seed 21 --strength 2,2,2,2"
  "c3197228c7fa24a7 --hands 12 --seed 22 --joker --strength 2,2,2,2"
  "2bbd5abf7ae3b24b --hands 12 --seed 23 --joker --decay --strength 2,2,2,2"
  "e122405d8136ae2f --hands 30 --seed 31 --strength 1,1,1,1"
  "6e924b569b6ef1ac --hands 30 --seed 32 --joker --strength 1,1,1,1"
)
status=0
for game in "${games[@]}"; do
  read -r pinned options <<< "$game"
  got="$("$sim" simulate $options | tail -n 1)"
  if [ "$got" != "signature: $pinned" ]; then
    echo "FAIL: ratoba-sim simulate $options: '$got', pinned 'signature: $pinned'" >&2
    status=1
  fi
done
[ "$status" = 0 ] || exit 1

# The signature is FNV-1a (64 bits) over the trace's lines after the game line, and it is the same
# whether the trace is written or not.
"$sim" simulate --hands 5 --seed 3 --joker --trace "$work/trace.jsonl" > "$work/written.txt"
"$sim" simulate --hands 5 --seed 3 --joker > "$work/unwritten.txt"
[ "$(tail -n 1 "$work/written.txt")" = "$(tail -n 1 "$work/unwritten.txt")" ] || fail "the trace file changes the signature"
python3 - "$work/trace.jsonl" "$(tail -n 1 "$work/written.txt")" <<'PY' || fail "the signature is not the trace's"
import sys
h = 0xcbf29ce484222325
for byte in b"".join(open(sys.argv[1], "rb").readlines()[1:]):
    h = ((h ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
assert sys.argv[2] == "signature: %016x" % h, (sys.argv[2], "%016x" % h)
PY
echo "signature: all checks passed"
