#!/usr/bin/env bash
# Feeds ratoba-sim query a few questions, malformed lines among them, and compares the answers.
set -euo pipefail
sim="$1"

questions='choose 3,4,5,22,9 0 0 0 0
choose 3,4,5,22,9 1 1 7 0
choose 3,4,5,22,9 1 2 10 0
choose 53 0 0 0 0
choose 2,15,53 1 1 53 0
choose 11,12,13 0 0 0 1
giveaway 4,6,19 2
giveaway 3,53 2
giveaway 2 1
check 5,7,53 1,2,3 0 0 0 0
check 5,8,53 1,2,3 0 0 0 0
check 5,7,53 - 0 0 0 0
check 5 1 2 1 5 0
check 5,53 1,2 2 2 3 0
check 4,17,30,43 1,2,3,4 1 4 5 1
pick 40,1,53,15,3,27 -2
pick 40,1,53,15,3,27 2
pick 53 -2
hello
choose 3,4 0 0 0
choose 3,3 0 0 0 0
choose 3,54 0 0 0 0
choose 3,x 0 0 0 0
choose 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 0 0 0 0
check 5,7 3 0 0 0 0
check 5,7 1,1 0 0 0 0
choose 3 1 0 5 0
choose 3 3 1 5 0
pick 3 0
giveaway 3 3

choose 5,6 0 0 0 0'

expected='2 3 1,2,3
1 1 4
pass
1 1 1
pass
2 3 3,2,1
1,3
1,2
1
2 1,3,2
illegal
illegal
illegal !211
illegal !212
1 1,2,3,4
3,4
5,1
1 !101
error: unknown query
error: wrong field count
error: card held twice
error: card code outside 0..53
error: not a number
error: too many slots in the hand
error: slot outside the hand
error: slot raised twice
error: a play on the table needs cards
error: field kind outside 0..2
error: amount must be -2, -1, 1 or 2
error: want must be 1 or 2
error: empty line
1 1 1'

actual="$(printf '%s\n' "$questions" | "$sim" query)"
if [[ "$actual" != "$expected" ]]; then
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") || true
  echo "query answers differ" >&2
  exit 1
fi

# The rule state of check (JB LOCK): a lock of hearts and a jack back, what they let through and
# why they refuse; the ♠3 answers a lone joker under a lock only with スペ3返し.
ruled_questions='check 22,23 1 1 1 21 0 0 2
check 22,10 2 1 1 21 0 0 2
check 22,10 2 1 1 21 0 0 0
check 22,17 1 1 1 19 0 1 0
check 22,17 2 1 1 19 0 1 0
check 22,17 1 1 1 19 1 1 0
check 22,17 2 1 1 19 1 1 2
check 22,4 2 1 1 19 0 1 2
check 16,22 1,2 1 2 18 0 1 2
check 3,22 1 1 1 53 0 0 2
check 22 1 1 1 19 0 2 0
check 22 1 1 1 19 0 0 16
check 22 1 0 0 0 0 0 1
check 22 1 1 1 19 0 0'
ruled_expected='1 1
illegal lock
1 2
illegal jackback
1 2
1 1
illegal jackback
illegal lock
illegal
illegal
error: jack back must be 0 or 1
error: locked suits outside 0..15
error: a lock needs a play on the table
error: wrong field count'
actual="$(printf '%s\n' "$ruled_questions" | "$sim" query)"
if [[ "$actual" != "$ruled_expected" ]]; then
  diff <(printf '%s\n' "$ruled_expected") <(printf '%s\n' "$actual") || true
  echo "query answers under a lock or a jack back differ" >&2
  exit 1
fi
[[ "$(printf 'check 3,22 1 1 1 53 0 0 2\n' | "$sim" query --rules SpadeThree)" == "1 1" ]] || {
  echo "the spade three does not answer the lone joker under a lock" >&2
  exit 1
}

# CRLF lines read alike, and a line without a final newline is answered.
[[ "$(printf 'choose 53 0 0 0 0\r\nchoose 53 0 0 0 0' | "$sim" query)" == $'1 1 1\n1 1 1' ]] || {
  echo "CRLF or last line mishandled" >&2
  exit 1
}
echo "query: all answers match"
