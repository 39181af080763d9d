#!/usr/bin/env bash
# The stronger levels through ratoba-sim: simulate --strength traces them, the same seed repeats
# the same game at every level, and match gives the same figures whatever the number of workers.
set -euo pipefail
sim="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

for levels in 1,0,2,0 2,2,1,1; do
  "$sim" simulate --hands 6 --seed 11 --joker --strength $levels --trace a.jsonl > a.txt
  "$sim" simulate --hands 6 --seed 11 --joker --strength $levels --trace b.jsonl > /dev/null
  cmp -s a.jsonl b.jsonl || fail "--strength $levels does not repeat its game"
  head -n 1 a.jsonl | grep -q "\"strength\":\[${levels}\]}$" || fail "game line: $(head -n 1 a.jsonl)"
  grep -qx 'internal errors: none' a.txt || fail "errors: $(cat a.txt)"
  grep -qE '^mean points per hand:( -?[0-9]+\.[0-9]{2}){4}$' a.txt || fail "mean points: $(cat a.txt)"
done
# A stronger seat changes the game from the planner's.
"$sim" simulate --hands 6 --seed 11 --joker --trace planner.jsonl > /dev/null
cmp -s <(tail -n +2 planner.jsonl) <(tail -n +2 a.jsonl) && fail "level 2 plays as the planner"
"$sim" simulate --hands 3 --strength 0,3,0,0 2> /dev/null && fail "level 3 accepted"
"$sim" simulate --hands 3 --strength 0,1,0 2> /dev/null && fail "three levels accepted"

"$sim" match --strength 2,1,0,0 --games 6 --hands 4 --seed 9 --joker --jobs 1 > one.txt
"$sim" match --strength 2,1,0,0 --games 6 --hands 4 --seed 9 --joker --jobs 3 > three.txt
diff <(grep -v 'per second' one.txt) <(grep -v 'per second' three.txt) || fail "the workers change the match"
for level in 2 1 0; do
  grep -qE "^level $level: mean points per hand [-+][0-9.]+ \(95% interval [-+][0-9.]+ \.\. [-+][0-9.]+\), places 1: [0-9.]+% 2: [0-9.]+% 3: [0-9.]+% 4: [0-9.]+%$" one.txt \
    || fail "level $level: $(cat one.txt)"
done
grep -qx 'internal errors: none' one.txt || fail "match errors: $(cat one.txt)"
grep -qE '^sampled decisions: [0-9]+, per second: [0-9]+$' one.txt || fail "decisions: $(cat one.txt)"
"$sim" match --strength 2,0,0,0 --games 0 --hands 4 2> /dev/null && fail "--games 0 accepted"
exit 0
