#!/usr/bin/env bash
# Plays short games through ratoba-sim simulate and checks the summary, the trace and the files kept.
set -euo pipefail
sim="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

"$sim" simulate --hands 25 --seed 7 --joker --decay --trace trace.jsonl > summary.txt
grep -qx 'hands played: 25' summary.txt || fail "summary: $(cat summary.txt)"
grep -qx 'internal errors: none' summary.txt || fail "errors reported"
[ "$(ls)" = "$(printf 'summary.txt\ntrace.jsonl')" ] || fail "simulate without --data-dir wrote files: $(ls)"

head -n 1 trace.jsonl | grep -qx '{"e":"game","seed":7,"hands":25,"joker":true,"decay":true,"strength":\[0,0,0,0\]}' \
  || fail "game line: $(head -n 1 trace.jsonl)"
[ "$(grep -c '"e":"deal"' trace.jsonl)" = 25 ] || fail "deal lines"
[ "$(grep -c '"e":"end"' trace.jsonl)" = 25 ] || fail "end lines"
[ "$(grep -c '"e":"swap"' trace.jsonl)" = 25 ] || fail "swap lines"
[ "$(grep -c '"e":"out"' trace.jsonl)" = 75 ] || fail "three players out a hand"
grep -q '"e":"error"' trace.jsonl && fail "error events"
# Every deal lists four rows of 16 codes; the first hand gives titles 0, 3, 2, 1 and no points.
sed -n 2p trace.jsonl | grep -q '^{"e":"deal","hand":1,"titles":\[0,3,2,1\],"points":\[0,0,0,0\],"leader":0,"hands":\[\[' \
  || fail "first deal: $(sed -n 2p trace.jsonl)"
python3 - trace.jsonl <<'PY' || fail "trace contents"
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
for e in events:
    if e["e"] == "deal":
        assert len(e["hands"]) == 4 and all(len(row) == 16 for row in e["hands"])
        cards = sorted(c for row in e["hands"] for c in row if c)
        assert cards == list(range(1, 54)), cards
    if e["e"] == "end":
        assert sorted(e["next"]) == [0, 1, 2, 3] and sum(e["points"]) == 0
    if e["e"] in ("play", "pass"):
        assert e["rev"] in (0, 1) and len(e["field"]) == 3
PY

# The same seed plays the same game.
"$sim" simulate --hands 25 --seed 7 --joker --decay --trace again.jsonl > /dev/null
cmp -s trace.jsonl again.jsonl || fail "a seed does not repeat its game"

# With --data-dir the deal record and its numbered copies are kept there.
"$sim" simulate --hands 12 --seed 3 --data-dir data > /dev/null
[ -f data/Zcard.CRD ] || fail "no deal record"
[ "$(ls data | grep -c '^Zcard\.[0-9][0-9][0-9]$')" = 10 ] || fail "copies: $(ls data)"
"$sim" record data/Zcard.CRD | tail -n 1 | grep -qx replayable || fail "record not replayable"

# A trace or a data folder that cannot be written fails the run with a message, and so does a summary.
"$sim" simulate --hands 2 --seed 1 --trace /dev/full > /dev/null 2> err.txt && fail "--trace /dev/full exited 0"
grep -qx 'simulate: cannot write the trace /dev/full: No space left on device' err.txt || fail "trace: $(cat err.txt)"
"$sim" simulate --hands 2 --seed 1 > /dev/full 2> /dev/null && fail "a summary to /dev/full exited 0"
# A read-only and a full folder of their own (a tmpfs in a private mount namespace, root only).
if unshare -m true 2> /dev/null; then
  mkdir disk
  for kind in "ro:the folder cannot be written" "size=8k:the disk is full"; do
    unshare -m sh -c 'mount -t tmpfs -o "$1" tmpfs disk && exec "$2" simulate --hands 20 --seed 1 --data-dir disk' \
      sh "${kind%%:*}" "$sim" > /dev/null 2> err.txt && fail "data folder ${kind%%:*} exited 0"
    grep -qx "simulate: cannot write the deal record in disk: ${kind#*:}" err.txt || fail "data folder: $(cat err.txt)"
  done
fi

"$sim" simulate --hands 0 2> /dev/null && fail "--hands 0 accepted"
"$sim" simulate --hands 3 --seed x 2> /dev/null && fail "bad seed accepted"
echo "simulate: all checks passed"
