#!/usr/bin/env bash
# The server killed mid-hand: every client says so in one line and ends.
source "$(dirname "$0")/net_common.sh"
start_server
start_bot host --create --players 2 --hands 0 --delay 50
host_pid=$bot_pid
wait_for "$work/host.log" 10 "^code " || fail "no table"
start_bot guest --join "$(sed -n 's/^code //p' "$work/host.log")" --delay 50
guest_pid=$bot_pid
wait_for "$work/guest.log" 20 "^cards " || fail "the guest was never dealt"
kill -9 "$server_pid"
for bot in host guest; do
  pid_var="${bot}_pid"
  status=0
  wait "${!pid_var}" || status=$?
  [ "$status" -eq 3 ] || fail "$bot ended with $status, not 3"
  [ "$(grep -c "connection to the server lost" "$work/$bot.log")" -eq 1 ] || fail "$bot did not say it once"
done
echo "ok: both clients said the server was lost, once"
