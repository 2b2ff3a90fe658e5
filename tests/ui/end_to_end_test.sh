#!/usr/bin/env bash
# The built program on a virtual X display: its window is found by its title,
# has its size, answers the right arrow with electrode signs, shows electrons
# on the white field, and closes cleanly.
#
# end_to_end_test.sh PROGRAM CLOSE_WINDOW
set -euo pipefail

source "$(dirname "$0")/../../scripts/on_virtual_display.sh" "$0" "$@"
program="$1"
close_window="$2"

work="$(mktemp -d)"
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Tries a command until it succeeds, for up to ten seconds; the command may
# take a while itself.
eventually() {
  local deadline=$((SECONDS + 10))
  until "$@"; do
    (( SECONDS < deadline )) || return 1
    sleep 0.1
  done
}

title='Kondrela kovů'
"$program" &
pid=$!

find_window() { window="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)" && [[ -n "$window" ]]; }
eventually find_window || fail "no window titled '$title'"

info="$(xwininfo -id "$window")"
field_of() { sed -n "s/^ *$1: *//p" <<<"$info"; }
[[ "$(field_of Width)" == 1014 && "$(field_of Height)" == 631 ]] \
  || fail "window is $(field_of Width) x $(field_of Height), not 1014 x 631"
left="$(field_of 'Absolute upper-left X')"
top="$(field_of 'Absolute upper-left Y')"

name="$(xprop -id "$window" _NET_WM_NAME)"
[[ "$name" == "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ]] || fail "title reads: $name"
hints="$(xprop -id "$window" WM_NORMAL_HINTS)"
grep -q 'minimum size: 1014 by 631' <<<"$hints" && grep -q 'maximum size: 1014 by 631' <<<"$hints" \
  || fail "the window can be resized: $hints"

# How many pixels of a colour a part of the window holds.
count() {
  local width="$1" height="$2" x="$3" y="$4" colour="$5"
  convert "$work/screen.png" -crop "${width}x${height}+$((left + x))+$((top + y))" +repage \
    -format %c histogram:info:- | awk -v c="$colour" 'index(toupper($0), c) { sub(":", "", $1); n += $1 } END { print n + 0 }'
}

# The screen as it stands, and whether it shows the signs of a voltage and
# electrons on the white field.
look() {
  import -window root "$work/screen.png"
  left_signs="$(count 48 521 0 40 '#008000')"
  right_signs="$(count 45 521 969 40 '#008000')"
  electrons="$(count 919 521 49 40 '#FF0000')"
  white="$(count 919 521 49 40 '#FFFFFF')"
  (( left_signs > 9 * 5 && right_signs > 9 * 5 && electrons > 2000 && white > 919 * 521 / 2 ))
}

# The voltage bar has the keyboard focus from the start.
xdotool windowfocus --sync "$window"
xdotool key Right
eventually look || true
echo "green on the left panel: $left_signs, on the right: $right_signs; field: $electrons red, $white white"
(( left_signs > 9 * 5 )) || fail "no '+' signs on the left panel"
(( right_signs > 9 * 5 )) || fail "no '-' signs on the right panel"
(( electrons > 2000 )) || fail "no electrons on the field"
(( white > 919 * 521 / 2 )) || fail "the field is not white"

"$close_window" "$window"
gone() { ! kill -0 "$pid" 2>/dev/null; }
eventually gone || fail "the program did not end when its window was closed"
status=0
wait "$pid" || status=$?
pid=""
(( status == 0 )) || fail "the program ended with status $status"
echo "closed cleanly"
