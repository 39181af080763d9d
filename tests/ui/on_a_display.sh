#!/usr/bin/env bash
# Runs the table window's tests on a virtual X display with the real window system plugin, where a
# closed menu gives the activation back to the window as a desktop does (the offscreen plugin does
# not). Usage: on_a_display.sh TEST_UI_BINARY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2> /dev/null || true; rm -rf "$work"' EXIT
# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb "$1" --gtest_filter='TableWindow*:InputDuringComputerTurns*'
