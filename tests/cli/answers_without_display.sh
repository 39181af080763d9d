#!/usr/bin/env bash
# The command lines of ratoba and ratoba-sim with no display set: exit codes and what goes to standard
# output and standard error; every option of each usage is explained by the usage and the man page.
set -uo pipefail
ratoba="$1" sim="$2" version="$3" man_folder="$4"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# program | arguments | exit code | stream that holds the text (the other stays empty) | its first line
cases="
ratoba|--help|0|out|usage: ratoba [--seed N] [--data-dir DIR] [Qt options]
ratoba|-h|0|out|usage: ratoba [--seed N] [--data-dir DIR] [Qt options]
ratoba|--version|0|out|ratoba $version
ratoba|--seed 3 --version|0|out|ratoba $version
ratoba|-platform offscreen --version|0|out|ratoba $version
ratoba|-x|2|err|ratoba: unknown option: -x
ratoba|--seed 7 --colour|2|err|ratoba: unknown option: --colour
ratoba|--seed|2|err|ratoba: --seed needs a value
ratoba|--seed 12x|2|err|ratoba: --seed takes a whole number from 0 to 4294967295
ratoba|--seed 4294967296|2|err|ratoba: --seed takes a whole number from 0 to 4294967295
ratoba|--data-dir|2|err|ratoba: --data-dir needs a value
ratoba|-platform|2|err|ratoba: -platform needs a value
ratoba||1|err|ratoba: no graphical display found; start it from a desktop session, or name one with DISPLAY=:0 (X11), WAYLAND_DISPLAY=wayland-0 or -display HOST:N
ratoba|--seed 5 -style fusion|1|err|ratoba: no graphical display found; start it from a desktop session, or name one with DISPLAY=:0 (X11), WAYLAND_DISPLAY=wayland-0 or -display HOST:N
ratoba-sim|--help|0|out|usage: ratoba-sim settings FILE
ratoba-sim|-h|0|out|usage: ratoba-sim settings FILE
ratoba-sim|help|0|out|usage: ratoba-sim settings FILE
ratoba-sim|--version|0|out|ratoba-sim $version
ratoba-sim|help simulate|0|out|usage: ratoba-sim simulate --hands N [--seed S] [--joker] [--decay] [--trace FILE] [--data-dir DIR] [--strength A,B,C,D] [--rules LIST] [--players N]
ratoba-sim|help match|0|out|usage: ratoba-sim match --strength A,B,C,D --games G --hands H [--seed S] [--joker] [--decay] [--rules LIST] [--jobs J] [--players N]
ratoba-sim|help record|0|out|usage: ratoba-sim record FILE
ratoba-sim|help help|0|out|usage: ratoba-sim help COMMAND
ratoba-sim|help deal|2|err|ratoba-sim: no command named 'deal'
ratoba-sim|help query record|2|err|ratoba-sim: help takes one command name
ratoba-sim|deal|2|err|ratoba-sim: unknown command 'deal'
ratoba-sim||2|err|usage: ratoba-sim settings FILE
"
while IFS='|' read -r program arguments code stream first; do
  [ -n "$program" ] || continue
  binary=$ratoba
  [ "$program" = ratoba-sim ] && binary=$sim
  status=0
  # shellcheck disable=SC2086  # the arguments are split on purpose
  timeout 10 "$binary" $arguments >"$work/out" 2>"$work/err" || status=$?
  other=out
  [ "$stream" = out ] && other=err
  label="$program $arguments"
  [ "$status" -eq "$code" ] || fail "$label: exit code $status, not $code"
  [ "$(head -n1 "$work/$stream")" = "$first" ] || fail "$label: first line '$(head -n1 "$work/$stream")'"
  [ ! -s "$work/$other" ] || fail "$label: unexpected std$other: $(head -n3 "$work/$other")"
  # A wrong option is followed by the whole usage.
  if [ "$code" -eq 2 ] && [ "$program" = ratoba ]; then
    tail -n +2 "$work/err" | cmp -s - <("$ratoba" --help) || fail "$label: the usage does not follow"
  fi
done <<<"$cases"

# A display that does not answer, and a platform Qt does not have: one line on standard error, exit 1.
free_display() {  # a display number no X server holds (no lock file, no socket, not listening)
  local n
  for n in $(seq 6999 -1 6900); do
    [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] &&
      ! grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix && { echo "$n"; return; }
  done
}
tail_hint='; name one that is running with DISPLAY=:0 (X11), WAYLAND_DISPLAY=wayland-0 or -display HOST:N'
mkdir -m 700 "$work/run"
display=$(free_display)
refused() {  # EXPECTED-LINE COMMAND...
  local expected="$1" status=0
  shift
  timeout 20 "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$*: exit code $status, not 1"
  [ "$(cat "$work/err")" = "$expected" ] || fail "$*: said '$(cat "$work/err")'"
  [ ! -s "$work/out" ] || fail "$*: unexpected stdout: $(head -n3 "$work/out")"
}
refused "ratoba: cannot open the X11 display \":$display\"$tail_hint" env DISPLAY=":$display" "$ratoba"
refused "ratoba: cannot open the X11 display \":$display\"$tail_hint" "$ratoba" --seed 3 -display ":$display"
refused "ratoba: cannot open the Wayland display \"ratoba-none-$$\"$tail_hint" \
  env XDG_RUNTIME_DIR="$work/run" WAYLAND_DISPLAY="ratoba-none-$$" "$ratoba" -platform wayland
status=0
"$ratoba" -platform no-such-platform >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "-platform no-such-platform: exit code $status, not 1"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q '^ratoba: Qt has no platform plugin named "no-such-platform"; the installed ones are: .*offscreen' "$work/err" ||
  fail "-platform no-such-platform: said '$(cat "$work/err")'"

# Every option a usage names is explained on a line of its own, and in the man page.
explained() {  # OPTION TEXT-FILE
  grep -Eq "^ +(-[a-z], )?$1( |,|$)" "$2"
}
man_text() { MANWIDTH=200 man -l "$1" 2>/dev/null | col -b; }
"$ratoba" --help >"$work/help"
man_text "$man_folder/ratoba.6" >"$work/man"
for option in $(head -n2 "$work/help" | grep -oE -- '--[a-z-]+' | sort -u); do
  explained "$option" "$work/help" || fail "ratoba --help does not explain $option"
  grep -q -- "$option" "$work/man" || fail "ratoba(6) does not mention $option"
done
man_text "$man_folder/ratoba-sim.6" >"$work/simman"
for command in $("$sim" --help | sed -n 's/^\(usage:\)\? *ratoba-sim \([a-z]*\).*/\2/p' | grep -v '^help$' | grep .); do
  "$sim" help "$command" >"$work/usage" || fail "ratoba-sim help $command failed"
  grep -q "^ *ratoba-sim $command" "$work/simman" || fail "ratoba-sim(6) does not show $command"
  for option in $(head -n1 "$work/usage" | grep -oE -- '--[a-z-]+' | sort -u); do
    explained "$option" "$work/usage" || fail "ratoba-sim help $command does not explain $option"
    grep -q -- "$option" "$work/simman" || fail "ratoba-sim(6) does not mention $option"
  done
done

[ "$failures" -eq 0 ] || exit 1
echo "command lines answered as expected"
