#!/usr/bin/env bash
# The picture of the whole virtual screen (1280 x 1024, no window manager)
# that the README shows for teaching: the program opened as a worksheet's
# command line opens it (100 V, the measurement ticked, electron 12 followed,
# seed 7), the measuring window beside it as Ctrl+M opens it, after more than
# the trail's 10 s, so that the followed electron's trail is whole and the
# live tab shows the drift figures.
#
# scripts/teaching-screenshot.sh [OUTPUT.png [PROGRAM]]
#   (default: docs/following.png, build/release/app/kondrela)
set -euo pipefail
self="$(realpath "${BASH_SOURCE[0]}")"
cd "$(dirname "$self")/.."
output="$(realpath -m "${1:-docs/following.png}")"
program="${2:-build/release/app/kondrela}"
if [[ $# -lt 2 ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONDRELA_BUILD_BENCHMARKS=OFF > /dev/null
  cmake --build build/release --target kondrela
fi

source scripts/on_virtual_display.sh "$self" "$output" "$program"

work="$(mktemp -d)"
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

LC_ALL=cs_CZ.UTF-8 "$program" --voltage 100 --measure --follow 12 --seed 7 2> "$work/program.log" &
pid=$!
window="$(scripts/window-of.sh "$pid")" || { cat "$work/program.log"; exit 1; }
xdotool windowfocus --sync "$window"
xdotool key ctrl+m
sleep 14
mkdir -p "$(dirname "$output")"
import -window root "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
