#!/usr/bin/env bash
# The built program as a screen reader meets it: on a virtual X display with
# its own session bus and accessibility bus, accessibility_tree.py walks the
# program's accessibility tree and works its controls. Every process started
# here is ended here.
#
# accessibility_bus_test.sh PROGRAM CLOSE_WINDOW
set -euo pipefail

source "$(dirname "$0")/../../scripts/on_virtual_display.sh" dbus-run-session -- "$0" "$@"
program="$1"
close_window="$2"
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher

bus_pid=""
pid=""
# The launcher runs the accessibility bus (and, through it, the registry) as
# its children; they are ended with it.
stop_accessibility_bus() {
  [[ -n "$bus_pid" ]] || return 0
  local children
  children="$(pgrep -P "$bus_pid" || true)"
  kill "$bus_pid" 2>/dev/null || true
  for child in $children; do
    pkill -TERM -P "$child" 2>/dev/null || true
    kill "$child" 2>/dev/null || true
  done
  wait "$bus_pid" 2>/dev/null || true
  bus_pid=""
}
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  stop_accessibility_bus
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits up to ten seconds for a command to succeed.
eventually() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

[[ -x "$launcher" ]] || fail "no $launcher (Debian package at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "no pyatspi for /usr/bin/python3 (Debian package python3-pyatspi)"

"$launcher" --launch-immediately &
bus_pid=$!
bus_answers() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
eventually bus_answers || fail "the accessibility bus did not come up"

title='Kondrela kovů'
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
find_window() { window="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)" && [[ -n "$window" ]]; }
eventually find_window || fail "no window titled '$title'"
xdotool windowfocus --sync "$window"

status=0
timeout 90 /usr/bin/python3 "$here/accessibility_tree.py" || status=$?
(( status != 124 )) || fail "walking the accessibility tree took more than 90 s"
(( status == 0 )) || fail "the accessibility checks failed (status $status)"

"$close_window" "$window"
gone() { ! kill -0 "$pid" 2>/dev/null; }
eventually gone || fail "the program did not end when its window was closed"
status=0
wait "$pid" || status=$?
pid=""
(( status == 0 )) || fail "the program ended with status $status"
echo "closed cleanly"
