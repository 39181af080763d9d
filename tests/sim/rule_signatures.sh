#!/usr/bin/env bash
# Pins whole games under each house rule alone and under all of them, at levels 0, 1 and 2 in every
# seat: the signature ratoba-sim simulate prints for a fixed seed and hand count, with the joker.
# Each game is one in which the rule acts (the trace shows its effect, where the column names one)
# or, where no game of that level shows it, one whose decisions it changes. A change of behaviour
# that is meant re-pins the value below, in a commit that says why.
set -euo pipefail
sim="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# What the trace shows when a rule acts (docs/trace.md).
declare -A shows=(
  [cut]='"e":"cut"' [lock]='"e":"lock"' [spade3]='"e":"spade3"' [jackback]='"e":"jackback"'
  [skip]='"e":"skip"' [direction]='"e":"direction"' [discarddue]='"e":"discarddue"'
  [five]='"kind":1,"count":5,' [run]='"kind":2,"count":([5-9]|1[0-4]),' [foul]='"e":"foul"'
  [upheaval]='"e":"upheaval"'
)

# pinned signature, rule, level, hands, seed, what the trace shows of the rule (- nothing)
games=(
  "fe9760c60f29579c EightCut           0 20  11 cut"
  "b807eb1170164693 EightCut           1  6 111 cut"
  "0c408840014b4fce EightCut           2  3 211 cut"
  "bcfdc268380e7f48 SuitLock           0 20  11 lock"
  "7f00299f98ec640c SuitLock           1  6 111 lock"
  "00675d12fdcbdc8e SuitLock           2  3 211 lock"
  "3f601a2e764cf3d4 SpadeThree         0 20  11 spade3"
  "8aca5524fad46557 SpadeThree         1  6 112 spade3"
  "e5105ca37122c5ec SpadeThree         2  3 214 spade3"
  "8cf9a48c9a406a76 JackBack           0 20  11 jackback"
  "c13807212386d58e JackBack           1  6 111 jackback"
  "5132eb7d2fac5462 JackBack           2  3 211 jackback"
  "a28bee5082efc61a FiveSkip           0 20  11 skip"
  "89899e4310883e43 FiveSkip           1  6 111 skip"
  "19e68dee4ba388bf FiveSkip           2  3 211 skip"
  "157827e290bf2c18 NineReverse        0 20  11 direction"
  "807115070703a431 NineReverse        1  6 111 direction"
  "8ef9f77791eb78a8 NineReverse        2  3 211 direction"
  "34c1a95bf8e5e1b7 TenDiscard         0 20  11 discarddue"
  "522c796e15337de5 TenDiscard         1  6 111 discarddue"
  "b769567795c4181b TenDiscard         2  3 211 discarddue"
  "d663f139d483a435 FiveRevolution     0 40 295 five"
  # level 1 lays no group of five, and the rule changed none of its decisions in 480 hands: this game
  # is the standard one, and stays so while the rule keeps out of the level's way
  "26acade050f16969 FiveRevolution     1  6 111 -"
  "0e6e3655b8be99df FiveRevolution     2  8 213 -"
  "bf0f5a0041827189 SequenceRevolution 0 20  11 run"
  "c820957a4eaded6a SequenceRevolution 1  6 111 run"
  "f9271735a3d51633 SequenceRevolution 2  3 211 run"
  "26f7aa14b14d6f3c ForbiddenFinish    0 20  49 foul"
  "01c095a5cf578ea4 ForbiddenFinish    1  6 172 foul"
  "ec494f44bf3acb34 ForbiddenFinish    2  3 211 -"
  "0051fb211e0c4e23 Upheaval           0 40 231 upheaval"
  "2c5ccc510f359f20 Upheaval           1 10 271 upheaval"
  # re-pinned when the empty swap line of a human whose row the upheaval swapped left the trace; the
  # other lines, every decision among them, are as before
  "4d5d4e131809d7ae Upheaval           2  3 219 upheaval"
  # every rule at once, with the decay rule
  "56886e648a568aca all                0 30  11 -"
  "f2a64b9a021ce6b7 all                1  8 111 -"
  "c8a066a9cd2551fa all                2  4 211 -"
)
status=0
for game in "${games[@]}"; do
  read -r pinned rule level hands seed shown <<< "$game"
  options="--hands $hands --seed $seed --joker --strength $level,$level,$level,$level --rules $rule"
  [ "$rule" = all ] && options="$options --decay"
  got="$("$sim" simulate $options --trace "$work/trace.jsonl" | tail -n 1)"
  if [ "$got" != "signature: $pinned" ]; then
    echo "FAIL: ratoba-sim simulate $options: '$got', pinned 'signature: $pinned'" >&2
    status=1
  elif [ "$shown" != - ] && ! grep -qE "${shows[$shown]}" "$work/trace.jsonl"; then
    echo "FAIL: ratoba-sim simulate $options: the trace shows no $shown" >&2
    status=1
  fi
done
[ "$status" = 0 ] || exit 1
echo "rule signatures: all ${#games[@]} games as pinned"
