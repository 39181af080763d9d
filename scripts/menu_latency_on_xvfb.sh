#!/usr/bin/env bash
# Times, on a virtual X display, how long the game menu takes to show when the mouse is pressed on the
# menu bar during a run of computer turns: each trial starts the game from its title screen, gives the
# cards of the exchange, passes, and presses on "ゲーム(G)" a random moment later (the figure includes
# the few ms of polling for the menu's window). Needs Xvfb and xdotool; not part of `make test`.
# Usage: scripts/menu_latency_on_xvfb.sh [RATOBA_BINARY] [TRIALS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="${1:-$here/../build/ratoba}"
trials="${2:-8}"
work="$(mktemp -d)"
trap 'kill "$xvfb" 2> /dev/null || true; rm -rf "$work"' EXIT
source "$here/../tests/start_xvfb.sh"
start_xvfb

now_ms() { echo $(($(date +%s%N) / 1000000)); }
windows_of() { xdotool search --onlyvisible --pid "$1" 2> /dev/null | wc -l; }

for trial in $(seq "$trials"); do
  mkdir -p "$work/data$trial"
  "$binary" --seed $((40 + trial)) --data-dir "$work/data$trial" > "$work/app$trial.log" 2>&1 &
  app=$!
  window="$(xdotool search --sync --onlyvisible --pid "$app" | head -1)"
  sleep 3                                                   # the title screen's fan
  xdotool mousemove --window "$window" 316 311 click 1      # スタート, then the deal
  sleep 2.5
  xdotool key Return                                        # the exchange
  sleep 5
  xdotool key shift                                         # a pass: the computers' turns follow
  xdotool mousemove --window "$window" 37 8                 # over ゲーム(G)
  sleep "0.$((RANDOM % 9 + 1))"
  shown="$(windows_of "$app")"
  start="$(now_ms)"
  xdotool mousedown 1
  until [ "$(windows_of "$app")" -gt "$shown" ] || [ $(($(now_ms) - start)) -gt 15000 ]; do :; done
  echo "trial $trial: the menu showed $(($(now_ms) - start)) ms after the press"
  xdotool mouseup 1 key Escape
  kill "$app"
  wait "$app" 2> /dev/null || true
done
