# Sourced by the tests that need a real X server: starts Xvfb on a display it picks itself (written
# to fd 3), sets DISPLAY, and records its process id in $xvfb for the caller's EXIT trap.
# Needs $work, a folder the caller made and removes.
# -noreset: by default the server resets whenever its last client leaves, and a client that connects
# during the reset (the next test suite's application, a moment after the last one closed) is
# refused ("could not connect to display").
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(cat "$work/display")"
}
