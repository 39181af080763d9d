#!/usr/bin/env bash
# Hands under random house rules at every level, each hand checked by ratoba-sim check (no internal
# report, no refused play, every hand ends, titles once each, points summing to 0, every card
# accounted for); an unknown rule key is refused; with rules on, the trace names them and gives each
# effect a line of its own, and without them no such line appears.
set -euo pipefail
sim="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$sim" check --hands 400 --level 0 --seed 7 > "$work/level0.txt" || { cat "$work/level0.txt" >&2; fail "check at level 0"; }
"$sim" check --hands 50 --level 1 --seed 8 > "$work/level1.txt" || { cat "$work/level1.txt" >&2; fail "check at level 1"; }
"$sim" check --hands 10 --level 2 --seed 9 > "$work/level2.txt" || { cat "$work/level2.txt" >&2; fail "check at level 2"; }

set +e
"$sim" simulate --hands 1 --rules EightCut,Bogus > /dev/null 2>&1
status=$?
set -e
[ "$status" = 2 ] || fail "an unknown rule key gave exit status $status, not 2"

"$sim" simulate --hands 30 --seed 4 --joker --rules all --trace "$work/ruled.jsonl" > /dev/null
head -n 1 "$work/ruled.jsonl" | grep -q '"rules":\["EightCut","SuitLock","SpadeThree","JackBack","FiveSkip","NineReverse","TenDiscard","FiveRevolution","SequenceRevolution","ForbiddenFinish","Upheaval"\]}$' ||
  fail "the game line does not list every rule in order"
for event in cut lock skip direction discarddue discard; do
  grep -q "^{\"e\":\"$event\"" "$work/ruled.jsonl" || fail "no $event line in 30 hands with every rule"
done
"$sim" simulate --hands 30 --seed 4 --joker --trace "$work/standard.jsonl" > /dev/null
if grep -q -E '"e":"(cut|lock|skip|direction|discarddue|discard|foul|spade3|jackback|upheaval)"|"rules"' "$work/standard.jsonl"; then
  fail "a standard game's trace has a house rule's line"
fi
echo "house rules: all checks passed"
