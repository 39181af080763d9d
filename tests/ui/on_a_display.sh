#!/usr/bin/env bash
# Runs the table window's tests on a virtual X display with the real window system plugin, where a
# closed menu gives the activation back to the window as a desktop does (the offscreen plugin does
# not). Usage: on_a_display.sh TEST_UI_BINARY
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2> /dev/null || true; rm -rf "$work"' EXIT
source "$here/../start_xvfb.sh"
start_xvfb
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=xcb "$1" --gtest_filter='TableWindow*:InputDuringComputerTurns*'
