# Shared by the network fault scripts: a server on a free loopback port and bots around it, each
# writing its lines to a file of the scratch folder; everything started is stopped on exit.
set -euo pipefail
server_bin="$1"
bot_bin="$2"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for f in "$work"/*.log; do echo "== $f" >&2; tail -n 20 "$f" >&2; done
  exit 1
}

# Waits up to $2 seconds for the pattern $3 in file $1.
wait_for() {
  local file="$1" seconds="$2" pattern="$3"
  local end=$((SECONDS + seconds))
  until grep -q -- "$pattern" "$file" 2>/dev/null; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

start_server() {
  "$server_bin" --port 0 2>"$work/server.log" &
  server_pid=$!
  pids+=("$server_pid")
  wait_for "$work/server.log" 10 "listening on" || fail "the server did not start"
  port="$(sed -n 's/.*listening on .* port \([0-9]*\).*/\1/p' "$work/server.log" | head -n 1)"
  url="ws://127.0.0.1:$port/"
}

# start_bot NAME ARGS...: a bot whose lines go to $work/NAME.log; its pid in bot_pid.
start_bot() {
  local name="$1"
  shift
  "$bot_bin" --url "$url" --name "$name" "$@" >"$work/$name.log" 2>&1 &
  bot_pid=$!
  pids+=("$bot_pid")
}
