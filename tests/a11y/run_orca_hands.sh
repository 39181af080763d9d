#!/usr/bin/env bash
# Plays whole hands by keys next to the real Orca screen reader and checks that Orca said every phrase the
# game announced, once each, in order (orca_hands.py does the playing and the comparison).
# Usage: run_orca_hands.sh RATOBA_EXECUTABLE [HANDS] [SEED]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
ratoba="$1" hands="${2:-2}" seed="${3:-12}"
/usr/bin/python3 -c 'import gi' || { echo "missing python3-gi: run scripts/setup.sh" >&2; exit 1; }
for tool in xdotool; do
  command -v "$tool" > /dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 1; }
done
logs="$(mktemp -d)"
bash "$here/orca_session.sh" "$logs" /usr/bin/python3 "$here/orca_hands.py" "$ratoba" "$logs/game" "$hands" "$seed"
rc=$?
if [ $rc -ne 0 ] && [ $rc -ne 77 ]; then
  echo "--- the game's stderr (last lines)" >&2
  grep -v "^announced" "$logs/game/game.err" 2> /dev/null | tail -5 >&2
  echo "--- Orca's speech (last lines)" >&2
  grep -o "SPEECH OUTPUT: '.*'" "$logs/orca.debug" 2> /dev/null | tail -15 >&2
fi
rm -rf "$logs"
exit $rc
