#!/usr/bin/env bash
# The built game in a real X server: starts on a fresh data folder, plays a whole hand with keys alone,
# checks the window's caption, size and class and the deal record, that the help window shows the
# game's icon too, and ends with Ctrl+E (exit code 0).
# With "rules" as a third argument it first turns on the joker and every house rule by keys (the
# settings menu and the rules dialog's すべて) and checks what the settings file then holds.
set -euo pipefail
game="$1"
desktop_entry="$2"
mode="${3:-}"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

data="$work/data"
# Pauses at a quarter of their length, so that the hand takes seconds rather than a minute.
RATOBA_PAUSE_SCALE=0.25 "$game" --seed 1 --data-dir "$data" 2>"$work/game.log" &
game_pid=$!
pids+=("$game_pid")

window=$(timeout 30 xdotool search --sync --name '^ラトバ$' | head -n1) || fail "no window captioned ラトバ"
[ "$(xdotool getwindowname "$window")" = "ラトバ" ] || fail "caption is '$(xdotool getwindowname "$window")'"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
width=${geometry%x*} height=${geometry#*x}
[ "$width" -eq 634 ] && [ "$height" -gt 436 ] || fail "window is $geometry, not 634 wide with the menu bar above 436"
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ "$wm_class" = "$entry_class" ] || fail "window class '$wm_class' is not the desktop entry's '$entry_class'"
xdotool windowfocus --sync "$window"

key() { xdotool key --delay 60 "$@"; }
if [ "$mode" = rules ]; then
  ini="$data/ratoba.INI"
  key alt+o j  # 設定 → ジョーカを使う
  for _ in $(seq 50); do grep -q '^Joker=-1' "$ini" 2>/dev/null && break; sleep 0.1; done
  key alt+o l  # 設定 → ローカルルール…
  dialog=$(timeout 10 xdotool search --sync --name '^ローカルルール$' | head -n1) || fail "no rules dialog"
  xdotool windowfocus --sync "$dialog"
  key alt+a  # すべて (an accelerator clicks its button as a short animation)
  sleep 0.3
  key Return  # OK
  for _ in $(seq 50); do grep -q '^Upheaval=-1' "$ini" 2>/dev/null && break; sleep 0.1; done
  for rule in EightCut SuitLock SpadeThree JackBack FiveSkip NineReverse TenDiscard FiveRevolution \
              SequenceRevolution ForbiddenFinish Upheaval; do
    grep -qx "$rule=-1" <(tr -d '\r' <"$ini") || fail "rule $rule is not on in the settings file: $(cat "$ini")"
  done
  xdotool windowfocus --sync "$window"
fi
key Return  # スタート
for _ in $(seq 50); do [ -f "$data/Zcard.CRD" ] && break; sleep 0.1; done
[ -f "$data/Zcard.CRD" ] || fail "no deal record after the start"

# Each round passes when passing is open (Shift), else leads the card under the cursor (Right, Space,
# Enter) and lowers it again if it was not played (Down). Enter also presses 続ける at the hand's end,
# whose new deal keeps the first hand's record as a numbered copy (Zcard.NNN).
copy_made() { compgen -G "$data/Zcard.[0-9][0-9][0-9]" >/dev/null; }
for _ in $(seq 400); do
  copy_made && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the hand: $(cat "$work/game.log")"
  key shift Right space Return Down
  sleep 0.3
done
copy_made || fail "the first hand did not end"

# The help window (Help, How to play) carries the game's icon, as every window of the program does.
has_icon() { [[ "$(xprop -id "$1" _NET_WM_ICON)" == *'Icon (16 x 16)'* ]]; }
has_icon "$window" || fail "the table window has no icon"
key alt+h p
help_window=$(timeout 10 xdotool search --sync --name '^ラトバ ヘルプ$' | head -n1) || fail "the help window did not open"
has_icon "$help_window" || fail "the help window has no icon of the game"
xdotool windowfocus --sync "$window"

key ctrl+e
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "Ctrl+E ended the game with exit code $status"
echo "a hand played with keys${mode:+ under every house rule}; caption, size, class, deal record, the icons and Ctrl+E checked"
