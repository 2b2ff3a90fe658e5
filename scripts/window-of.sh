#!/usr/bin/env bash
# Prints the X window of a process once it is shown (waiting up to 10 s), or
# fails saying so. For scripts that drive the program on a virtual display.
#
# window-of.sh PID
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 PID" >&2; exit 2; }
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1)" || true
  [[ -n "$window" ]] && { echo "$window"; exit 0; }
  sleep 0.1
done
echo "process $1 showed no window" >&2
exit 1
