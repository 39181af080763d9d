#!/usr/bin/env bash
# A link with 300 ms of delay: the game plays to its end, nobody is taken for gone, and the
# computer never plays the guest's seat.
source "$(dirname "$0")/netns_common.sh"
link_up 300
start_bot_in srv host --create --players 2 --hands 1
wait_for "$work/host.log" 10 "^code " || fail "no table"
started=$SECONDS
start_bot_in cli guest --join "$(sed -n 's/^code //p' "$work/host.log")"
wait_for "$work/guest.log" 90 "^closed game_over" || fail "the game did not end for the guest"
wait_for "$work/host.log" 10 "^closed game_over" || fail "the game did not end for the host"
! grep -q "lost its connection\|the computer plays seat 1" "$work/server.log" || fail "the delay cost the guest its seat"
took=$((SECONDS - started))
[ "$took" -ge 3 ] || fail "the hand took ${took}s: no delay on the link?"
echo "ok: a hand over a 300 ms link in ${took}s, the guest kept its seat"
