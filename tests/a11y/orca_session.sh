#!/usr/bin/env bash
# Runs a command next to the real Orca screen reader, with no sound card, and keeps what Orca says:
# every line Orca hands to speech is in its debug log as "HH:MM:SS.ffffff - SPEECH OUTPUT: '...'".
#
#   orca_session.sh LOGDIR COMMAND [ARG...]
#
# Inside a private session bus: a virtual X display (a free one, chosen by Xvfb), the accessibility bus,
# openbox, PulseAudio with a null sink (speech-dispatcher needs an audio sink or Orca's speech hangs), then
# Orca with its debug log in LOGDIR/orca.debug, then COMMAND with DISPLAY, ORCA_DEBUG_LOG and the
# accessibility variables set. Clocks are UTC. Everything started here is stopped again by its process id.
#
# Orca runs once per user: sessions wait for each other on a lock file, and for any other Orca of this
# user to end; when the wait runs out (RATOBA_ORCA_LOCK_WAIT seconds) the session exits 77, the
# test's "skipped". Needs: orca speech-dispatcher espeak-ng pulseaudio xvfb openbox at-spi2-core dbus-daemon.
set -u
logdir=$1
shift
mkdir -p "$logdir"
logdir=$(cd "$logdir" && pwd)

if [ -z "${RATOBA_ORCA_INNER:-}" ]; then
  for tool in orca Xvfb openbox pulseaudio pactl dbus-run-session flock /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" > /dev/null || { echo "orca_session: missing $tool: run scripts/setup.sh" >&2; exit 1; }
  done
  exec 9> "${TMPDIR:-/tmp}/ratoba-orca-session.lock"
  wait=${RATOBA_ORCA_LOCK_WAIT:-900}
  flock -w "$wait" 9 || { echo "orca_session: skipped, other Orca sessions kept the lock for $wait s" >&2; exit 77; }
  for _ in $(seq 120); do
    pgrep -u "$(id -u)" -x orca > /dev/null || break
    sleep 1
  done
  pgrep -u "$(id -u)" -x orca > /dev/null && { echo "orca_session: skipped, another Orca of this user runs" >&2; exit 77; }
  RATOBA_ORCA_INNER=1 exec dbus-run-session -- "$0" "$logdir" "$@"
fi

export TZ=UTC
run=$(mktemp -d)
export XDG_RUNTIME_DIR=$run/runtime PULSE_RUNTIME_PATH=$run/runtime/pulse HOME=$run/home
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
stop_all() {
  local pid
  for pid in $(cat "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid 2> /dev/null); do kill "$pid" 2> /dev/null; done
  pulseaudio --kill > /dev/null 2>&1
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[$i]}" 2> /dev/null
    wait "${pids[$i]}" 2> /dev/null
  done
  rm -rf "$run"
}
trap stop_all EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$run/display" > "$logdir/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$run/display" ] && break; sleep 0.1; done
[ -s "$run/display" ] || { echo "orca_session: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$run/display")"
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately > "$logdir/atspi.log" 2>&1 &
pids+=($!)
sleep 1
openbox > "$logdir/openbox.log" 2>&1 &
pids+=($!)
pulseaudio --start --exit-idle-time=-1 --log-target=file:"$logdir/pulse.log" > /dev/null 2>&1
pactl load-module module-null-sink sink_name=silent > /dev/null 2>&1
pactl set-default-sink silent > /dev/null 2>&1

# Orca's debug file is block-buffered: a copy of its launcher opens it line-buffered, so that the log can
# be followed while Orca runs.
sed "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" /usr/bin/orca > "$run/orca"
export ORCA_DEBUG_LOG=$logdir/orca.debug
/usr/bin/python3 "$run/orca" --debug-file="$ORCA_DEBUG_LOG" > "$logdir/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq 150); do grep -q "SPEECH OUTPUT" "$ORCA_DEBUG_LOG" 2> /dev/null && break; sleep 0.2; done
grep -q "SPEECH OUTPUT" "$ORCA_DEBUG_LOG" 2> /dev/null || { echo "orca_session: Orca did not start" >&2; cat "$logdir/orca.out" >&2; exit 1; }

"$@"
