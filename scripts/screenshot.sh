#!/usr/bin/env bash
# Takes the screenshot shown in the README and the AppStream metainfo from the
# real program on a virtual display: 40 V, the measurement ticked, a few
# seconds of animation. Writes docs/screenshot.png (or the path given).
#
# scripts/screenshot.sh [OUTPUT.png [PROGRAM [OPTION...]]]
#   e.g. scripts/screenshot.sh /tmp/english.png build/release/app/kondrela --language en
set -euo pipefail
self="$(realpath "${BASH_SOURCE[0]}")"
cd "$(dirname "$self")/.."
output="$(realpath -m "${1:-docs/screenshot.png}")"
program="${2:-build/release/app/kondrela}"
options=("${@:3}")
if [[ $# -lt 2 ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONDRELA_BUILD_BENCHMARKS=OFF > /dev/null
  cmake --build build/release --target kondrela
fi

source scripts/on_virtual_display.sh "$self" "$output" "$program" "${options[@]}"

work="$(mktemp -d)"
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# In a Czech environment, as in the classroom it was made for.
LC_ALL=cs_CZ.UTF-8 "$program" "${options[@]}" 2> "$work/program.log" &
pid=$!
window="$(scripts/window-of.sh "$pid")" || { cat "$work/program.log"; exit 1; }

# The voltage bar has the focus: 40 steps to the right. Then tick the
# measurement (its box at the left of measureBox, 352, 600) and let it run.
xdotool windowfocus --sync "$window"
xdotool key --delay 5 --repeat 40 Right
xdotool mousemove --window "$window" 360 608 click 1
sleep 6
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
