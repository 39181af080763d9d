# The network fault scripts that need a link between two network namespaces: the server in one
# (10.77.0.1), the guest in the other, the link made and removed by netns_link.sh. Without root or
# the tools, the test is skipped (77).
if [ "$(id -u)" -ne 0 ] || ! command -v nft >/dev/null || ! command -v vde_switch >/dev/null ||
   ! command -v wirefilter >/dev/null || ! ip netns list >/dev/null 2>&1; then
  echo "skipped: needs root, ip netns, nftables, vde_switch and wirefilter"
  exit 77
fi
source "$(dirname "$0")/net_common.sh"
link="$(dirname "$0")/netns_link.sh"
prefix="rn$(( $$ % 10000 ))"
netns_cleanup() {
  cleanup
  bash "$link" down "$prefix" >/dev/null 2>&1 || true
}
trap netns_cleanup EXIT

# link_up [DELAY_MS]: the namespaces, and the server listening on 10.77.0.1 in its own.
link_up() {
  bash "$link" up "$prefix" "${1:-0}" >"$work/link.log" 2>&1 || fail "the link did not come up"
  ip netns exec "$prefix-srv" "$server_bin" --port 47420 --listen 10.77.0.1 2>"$work/server.log" &
  server_pid=$!
  pids+=("$server_pid")
  wait_for "$work/server.log" 10 "listening on" || fail "the server did not start"
  url="ws://10.77.0.1:47420/"
}

# start_bot_in SIDE NAME ARGS...: a bot in the server's namespace (srv) or the client's (cli).
start_bot_in() {
  local side="$1" name="$2"
  shift 2
  ip netns exec "$prefix-$side" "$bot_bin" --url "$url" --name "$name" "$@" >"$work/$name.log" 2>&1 &
  bot_pid=$!
  pids+=("$bot_pid")
}
