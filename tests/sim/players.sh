#!/usr/bin/env bash
# ratoba-sim at tables of three to six seats: --players takes the number, --strength one level a
# seat, the trace names the number and lists that many seats, and check, match and query follow it.
set -euo pipefail
sim="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

for n in 3 5 6; do
  levels=$(python3 -c "print(','.join(['1'] + ['0'] * ($n - 1)))")
  "$sim" simulate --players $n --hands 8 --seed 5 --joker --decay --strength $levels --trace t$n.jsonl > s$n.txt
  head -n 1 t$n.jsonl | grep -qx "{\"e\":\"game\",\"seed\":5,\"hands\":8,\"joker\":true,\"decay\":true,\"players\":$n,\"strength\":\[$levels\]}" \
    || fail "game line: $(head -n 1 t$n.jsonl)"
  grep -qx 'internal errors: none' s$n.txt || fail "$n seats: $(cat s$n.txt)"
  [ "$(grep -c '^seat [0-9]: points' s$n.txt)" = $n ] || fail "$n seats in the summary: $(cat s$n.txt)"
  python3 - t$n.jsonl $n <<'PY' || fail "$n seats: trace contents"
import json, sys
n = int(sys.argv[2])
slots = {3: 20, 5: 13, 6: 11}[n]
events = [json.loads(line) for line in open(sys.argv[1])]
outs = 0
for e in events[1:]:
    if e["e"] == "deal":
        assert len(e["hands"]) == n and all(len(row) == slots for row in e["hands"]), e
        assert sorted(e["titles"]) == list(range(n)) and len(e["points"]) == n
        cards = sorted(c for row in e["hands"] for c in row if c)
        assert cards == list(range(1, 54)), cards
        sizes = sorted(sum(1 for c in row if c) for row in e["hands"])
        assert sizes[-1] - sizes[0] <= 1 and sizes[0] == 53 // n, sizes
    if e["e"] == "out":
        outs += 1
        assert 1 <= e["place"] <= n - 1
    if e["e"] == "end":
        assert sorted(e["next"]) == list(range(n)) and len(e["points"]) == n
assert outs == 8 * (n - 1), outs
PY
  "$sim" check --players $n --hands 150 --seed $n > c$n.txt || fail "check at $n seats: $(cat c$n.txt)"
  grep -qx "hands with titles not 0..$((n - 1)) once each: 0" c$n.txt || fail "check: $(cat c$n.txt)"
done

# Four seats named or not: the same game, and no "players" on the game line.
"$sim" simulate --hands 5 --seed 4 --trace four.jsonl > /dev/null
"$sim" simulate --players 4 --hands 5 --seed 4 --trace named.jsonl > /dev/null
cmp -s four.jsonl named.jsonl || fail "--players 4 changes the game"
grep -q '"players"' four.jsonl && fail "a four-seat trace names its players"

"$sim" match --players 6 --strength 2,0,0,0,0,0 --games 2 --hands 2 --seed 3 > m6.txt
grep -qE '^games: 2 of 2 hands, 6 players, strength 2,0,0,0,0,0, seats rotated$' m6.txt || fail "match: $(cat m6.txt)"
grep -qE '^level 0: .* places 1: [0-9.]+% 2: [0-9.]+% 3: [0-9.]+% 4: [0-9.]+% 5: [0-9.]+% 6: [0-9.]+%$' m6.txt \
  || fail "match places: $(cat m6.txt)"

# Three seats deal 18 cards: the planner takes them, four seats' hands stay at 14.
hand18=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18
[ "$(echo "choose $hand18 0 0 0 0" | "$sim" query --players 3)" != "error: too many slots in the hand" ] || fail "18 cards at three seats"
[ "$(echo "choose $hand18 0 0 0 0" | "$sim" query)" = "error: too many slots in the hand" ] || fail "18 cards at four seats"
[ "$(echo "choose $hand18,19 0 0 0 0" | "$sim" query --players 3)" = "error: too many slots in the hand" ] || fail "19 cards"

"$sim" simulate --players 5 --hands 2 --strength 0,0,0,0 2> /dev/null && fail "four levels for five seats accepted"
"$sim" simulate --players 7 --hands 2 2> /dev/null && fail "seven seats accepted"
"$sim" check --players 2 --hands 2 2> /dev/null && fail "two seats accepted"
"$sim" query --players 9 < /dev/null 2> /dev/null && fail "query at nine seats accepted"
exit 0
