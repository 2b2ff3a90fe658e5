#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and takes the display down
# after it, returning the command's status.
#
# Xvfb picks the display's number itself, the first one whose sockets it can
# all take, so commands started side by side, or just after another display
# has closed, never share a number or lose their socket to a server that is
# still closing down. The server is waited for, so it is gone once this ends.
# Like xvfb-run, it admits only clients holding a fresh cookie. Unlike it, the
# server never resets when its last client leaves, which would refuse a
# program connecting in that moment (a probe with xdotool or an accessibility
# bus launcher that has just let go of the display is enough).
#
# on_virtual_display.sh COMMAND [ARGUMENT...]
#
# A script that needs a display of its own sources this one first, with the
# command that runs it again:
#
#   source PATH/TO/scripts/on_virtual_display.sh "$0" "$@"
#
# Off a virtual display, that command runs on a new one in the script's
# place; run so (as the command itself), the script goes on. The mark of
# that is the script's alone: what it starts gets a display of its own.
if [[ "${BASH_SOURCE[0]}" != "$0" ]]; then
  [[ $# -gt 0 ]] || { echo "usage: source on_virtual_display.sh COMMAND [ARGUMENT...]" >&2; exit 2; }
  if [[ -n "${KONDRELA_VIRTUAL_DISPLAY:-}" && "$KONDRELA_VIRTUAL_DISPLAY" == "${DISPLAY:-}" ]]; then
    unset KONDRELA_VIRTUAL_DISPLAY
    return 0
  fi
  exec "${BASH_SOURCE[0]}" "$@"
fi
set -euo pipefail

[[ $# -gt 0 ]] || { echo "usage: $0 COMMAND [ARGUMENT...]" >&2; exit 2; }

work="$(mktemp -d)"
server=""
command_pid=""
cleanup() {
  if [[ -n "$command_pid" ]]; then kill "$command_pid" 2>/dev/null || true; fi
  if [[ -n "$server" ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# The server accepts every cookie in its file whatever display it names; the
# client's file gets the same cookie under the number the server picked.
cookie="$(mcookie)"
touch "$work/server-cookie" "$work/client-cookie"
xauth -q -f "$work/server-cookie" add :0 . "$cookie"
Xvfb -displayfd 1 -noreset -auth "$work/server-cookie" -screen 0 1280x1024x24 -nolisten tcp \
  > "$work/display" 2> "$work/xvfb.log" &
server=$!
for _ in $(seq 200); do
  [[ -s "$work/display" ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }

export DISPLAY=":$(head -n 1 "$work/display")"
export XAUTHORITY="$work/client-cookie"
xauth -q add "$DISPLAY" . "$cookie"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
export KONDRELA_VIRTUAL_DISPLAY="$DISPLAY"

# In the background, so that a signal to this script ends it at once.
"$@" &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=""
exit "$status"
