#!/usr/bin/env bash
# The window in every language it offers, as the README shows them: one
# screenshot per language from the real program on a virtual display (as
# scripts/screenshot.sh takes it: 40 V, the measurement ticked, a few seconds
# of animation), shrunk and laid out in a grid, each under its language's
# name in itself. Writes docs/languages.png (or the path given).
#
# scripts/language-screenshots.sh [OUTPUT.png [PROGRAM]]
#   e.g. scripts/language-screenshots.sh /tmp/languages.png build/test/app/kondrela
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
output="$(realpath -m "${1:-docs/languages.png}")"
program="${2:-build/release/app/kondrela}"
if [[ $# -lt 2 ]]; then
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONDRELA_BUILD_BENCHMARKS=OFF > /dev/null
  cmake --build build/release --target kondrela
fi

# The languages in the menu's order with their names, as the program offers
# them (translations/CMakeLists.txt).
languages=(cs en sk uk de pl)
names=("Čeština" "English" "Slovenčina" "Українська" "Deutsch" "Polski")
offered="$("$program" --help | tr -d '\n' | sed -n 's/.*LANGUAGE: \([a-z, ]*\) or \([a-z]*\)\..*/\1, \2/p' | tr -d ' ')"
[[ "$offered" == "$(IFS=,; echo "${languages[*]}")" ]] \
  || { echo "language-screenshots.sh: the program offers $offered, this script ${languages[*]}" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tiles=()
for n in "${!languages[@]}"; do
  language="${languages[$n]}"
  scripts/screenshot.sh "$work/$language.png" "$program" --language "$language" > /dev/null
  tiles+=(-label "${names[$n]}" "$work/$language.png")
done
mkdir -p "$(dirname "$output")"
montage "${tiles[@]}" -font DejaVu-Sans -pointsize 16 -resize 50% -tile 2x -geometry +6+6 -background white "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
