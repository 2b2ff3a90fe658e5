#!/usr/bin/env bash
# Two pictures of the whole virtual screen (1280 x 1024, no window manager):
# the measuring window as Ctrl+M opens it beside the main window at 100 V with
# the measurement ticked, and the same a while later with the program made to
# share one core with busy loops, so that the animation falls behind its pace
# and the live tab's status line says so. The busy loops are this script's
# own and stop with it.
#
# scripts/measuring-screenshots.sh [OUTPUT_DIR [PROGRAM]]
#   writes OUTPUT_DIR/measuring-beside.png and OUTPUT_DIR/pace-warning.png
#   (default: docs/, build/release/app/kondrela)
set -euo pipefail
self="$(realpath "${BASH_SOURCE[0]}")"
cd "$(dirname "$self")/.."
output="$(realpath -m "${1:-docs}")"
program="${2:-build/release/app/kondrela}"
if [[ $# -lt 2 ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONDRELA_BUILD_BENCHMARKS=OFF > /dev/null
  cmake --build build/release --target kondrela
fi

source scripts/on_virtual_display.sh "$self" "$output" "$program"

work="$(mktemp -d)"
pid=""
busy=()
cleanup() {
  for loop in "${busy[@]}"; do kill "$loop" 2>/dev/null || true; done
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The program on the first core only, so that the busy loops below can take
# that core from it without the rest of the machine noticing.
LC_ALL=cs_CZ.UTF-8 taskset -c 0 "$program" 2> "$work/program.log" &
pid=$!
window="$(scripts/window-of.sh "$pid")" || { cat "$work/program.log"; exit 1; }

# The voltage bar has the focus: End sets 100 V. The measurement box is at
# the left of measureBox (352, 600). Ctrl+M opens the measuring window.
xdotool windowfocus --sync "$window"
xdotool key End
xdotool mousemove --window "$window" 360 608 click 1
xdotool key ctrl+m
sleep 8
mkdir -p "$output"
import -window root "$output/measuring-beside.png"
echo "wrote $output/measuring-beside.png"

for _ in $(seq "${BUSY_LOOPS:-40}"); do
  taskset -c 0 sh -c 'while :; do :; done' &
  busy+=("$!")
done
sleep 12
import -window root "$output/pace-warning.png"
echo "wrote $output/pace-warning.png"
