#!/usr/bin/env bash
# A link that drops every packet for 20 seconds mid-hand: the server finds the guest gone by its
# pings within the 20 seconds, and the guest, trying again with its token once the link is back,
# gets its seat and cards back within the grace; the game ends for both.
source "$(dirname "$0")/netns_common.sh"
link_up
start_bot_in srv host --create --players 2 --hands 2
wait_for "$work/host.log" 10 "^code " || fail "no table"
start_bot_in cli guest --join "$(sed -n 's/^code //p' "$work/host.log")" --delay 300 --reconnect 90
wait_for "$work/guest.log" 20 "^cards " || fail "the guest was never dealt"
bash "$link" drop "$prefix" on
dropped=$SECONDS
wait_for "$work/server.log" 25 "seat 1 lost its connection" || fail "the server never found the guest gone"
found=$((SECONDS - dropped))
[ "$found" -le 20 ] || fail "the server took ${found}s to find the guest gone"
sleep $((20 - (SECONDS - dropped) > 0 ? 20 - (SECONDS - dropped) : 0))
bash "$link" drop "$prefix" off
# Within the grace the seat waits for its player; he is back as soon as the link is.
wait_for "$work/server.log" 30 "returns to seat 1" || fail "the guest did not return to its seat"
wait_for "$work/guest.log" 90 "^closed game_over" || fail "the game did not end for the guest"
wait_for "$work/host.log" 10 "^closed game_over" || fail "the game did not end for the host"
[ "$(grep -c '^seat 1 token' "$work/guest.log")" -ge 2 ] || fail "the guest was not welcomed back"
echo "ok: the server found the dropped guest after ${found}s; the guest returned and the game ended"
