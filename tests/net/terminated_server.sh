#!/usr/bin/env bash
# SIGTERM: the server finishes the hand in play, closes the table and ends by itself.
source "$(dirname "$0")/net_common.sh"
start_server
start_bot host --create --players 1 --hands 0 --delay 5
wait_for "$work/host.log" 20 "^cards " || fail "the host was never dealt"
kill -TERM "$server_pid"
status=0
wait "$server_pid" || status=$?
[ "$status" -eq 0 ] || fail "the server ended with $status"
grep -q "ratoba-server: closed" "$work/server.log" || fail "the server did not say it closed"
wait_for "$work/host.log" 5 "^closed ended" || fail "the host was not told the table closed"
grep -q "^hand over" "$work/host.log" || fail "no hand was finished"
echo "ok: the hand finished and the server closed"
