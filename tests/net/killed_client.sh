#!/usr/bin/env bash
# A client killed with kill -9 mid-hand: the computer takes its seat after the grace, the hand
# ends, and the client returns with its token to its seat and its cards.
source "$(dirname "$0")/net_common.sh"
start_server
start_bot host --create --players 2 --hands 2 --delay 200
host_pid=$bot_pid
wait_for "$work/host.log" 10 "^code " || fail "no table"
code="$(sed -n 's/^code //p' "$work/host.log")"
start_bot guest --join "$code" --delay 300
guest_pid=$bot_pid
wait_for "$work/guest.log" 20 "^cards " || fail "the guest was never dealt"
token="$(sed -n 's/^seat 1 token //p' "$work/guest.log")"
[ -n "$token" ] || fail "the guest got no token"
kill -9 "$guest_pid"
killed=$SECONDS
wait_for "$work/server.log" 30 "the computer plays seat 1" || fail "the computer never took seat 1"
taken=$((SECONDS - killed))
[ "$taken" -ge 14 ] && [ "$taken" -le 20 ] || fail "the computer took the seat after ${taken}s, not after the grace of 15s"
wait_for "$work/host.log" 30 "^hand over" || fail "the hand did not end"
# The host pauses until the client is back: the table waits for the host's decisions, so the
# game cannot end before the return however slowly the client starts. The pause (at most the
# wait for the token) stays short of the server's idle limit for a silent connection.
kill -STOP "$host_pid"
start_bot back --token "$token" --delay 50
wait_for "$work/back.log" 10 "^seat 1 token $token" || fail "the token did not give seat 1 back"
kill -CONT "$host_pid"
wait_for "$work/back.log" 20 "^cards [1-9]" || fail "the returning client got no cards"
wait_for "$work/back.log" 60 "^closed game_over" || fail "the game did not end for the returning client"
wait_for "$work/host.log" 10 "^closed game_over" || fail "the game did not end for the host"
echo "ok: seat 1 taken by the computer ${taken}s after kill -9, given back by its token"
