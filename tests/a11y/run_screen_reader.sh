#!/usr/bin/env bash
# Runs screen_reader.py against the built game: a virtual X display, a private D-Bus session and,
# started on demand by it, the accessibility bus.
# Usage: run_screen_reader.sh RATOBA_EXECUTABLE [SCRIPT] (screen_reader.py unless another is named)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
ratoba="$1"
script="${2:-screen_reader.py}"
for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing python3-pyatspi: run scripts/setup.sh" >&2; exit 1; }

work="$(mktemp -d)"
trap 'kill "$xvfb" 2> /dev/null || true; rm -rf "$work"' EXIT
source "$here/../start_xvfb.sh"
start_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=0
# A quarter of the pauses keeps the hand short; the order of what is said does not change.
export RATOBA_PAUSE_SCALE="${RATOBA_PAUSE_SCALE:-0.25}"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$work/data"
chmod 700 "$XDG_RUNTIME_DIR"
timeout 120 dbus-run-session -- /usr/bin/python3 "$here/$script" "$ratoba" "$work/data" 2> >(grep -v -E "fd limit|Activating service|Successfully activated|SpiRegistry daemon|X connection to" >&2)
