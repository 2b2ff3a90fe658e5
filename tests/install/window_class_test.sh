#!/usr/bin/env bash
# The running program's window as an X11 desktop matches it to its menu
# entry: the instance part of WM_CLASS (the program's name; the class part is
# the application name "kondrela kovů", which a desktop file's plain-ASCII
# StartupWMClass cannot hold) is the entry's StartupWMClass.
#
# window_class_test.sh PROGRAM DESKTOP_FILE
set -euo pipefail

source "$(dirname "$0")/../../scripts/on_virtual_display.sh" "$0" "$@"
program="$1"
desktop="$2"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

pid=""
cleanup() { [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true; }
trap cleanup EXIT

# Started by its name, as the menu entry starts it.
PATH="$(dirname "$program"):$PATH" "$(basename "$program")" &
pid=$!

window="$("$(dirname "$0")/../../scripts/window-of.sh" "$pid")" || fail "the program showed no window"

wm_class="$(xprop -id "$window" WM_CLASS)"
startup_class="$(sed -n 's/^StartupWMClass=//p' "$desktop")"
echo "$wm_class; StartupWMClass=$startup_class"
[[ "$wm_class" == "WM_CLASS(STRING) = \"$startup_class\", "* ]] \
  || fail "WM_CLASS does not begin with StartupWMClass $startup_class"
