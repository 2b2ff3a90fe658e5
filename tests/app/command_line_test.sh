#!/usr/bin/env bash
# The program's command line and its start-up without a usable display: each
# case runs the built program and checks its exit code and what it printed.
# None of them may open a window, so all run without a display unless the
# case names one on purpose.
#
# command_line_test.sh PROGRAM VERSION
set -uo pipefail
program="$1"
version="$2"

failures=0
# run_case NAME EXPECTED_STATUS STREAM PATTERN ENV... -- ARGS...
# STREAM is stdout or stderr: PATTERN (an extended regex) must match it, or
# it must be empty when PATTERN is, and the other stream must be empty. Runs
# with no display and English messages unless ENV says otherwise.
run_case() {
  local name="$1" expected="$2" stream="$3" pattern="$4"; shift 4
  local environment=() seconds=20
  while [[ "$1" != -- ]]; do
    # TIMEOUT=N: a case that runs on (status 124 from timeout) is stopped after N s.
    if [[ "$1" == TIMEOUT=* ]]; then seconds="${1#TIMEOUT=}"; else environment+=("$1"); fi
    shift
  done
  shift
  local out err status
  out="$(mktemp)"; err="$(mktemp)"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE \
    LC_ALL= LC_MESSAGES= LANG=C.UTF-8 "${environment[@]}" \
    timeout "$seconds" "$program" "$@" >"$out" 2>"$err"
  status=$?
  local shown other
  if [[ "$stream" == stdout ]]; then shown="$out"; other="$err"; else shown="$err"; other="$out"; fi
  local problem=""
  [[ "$status" == "$expected" ]] || problem+=" exit status $status, not $expected;"
  if [[ -n "$pattern" ]]; then
    grep -Eq -- "$pattern" "$shown" || problem+=" $stream does not match /$pattern/;"
  elif [[ -s "$shown" ]]; then
    problem+=" unexpected output on $stream;"
  fi
  [[ -s "$other" ]] && problem+=" unexpected output on the other stream;"
  if [[ -n "$problem" ]]; then
    echo "FAIL $name:$problem"
    sed 's/^/    out: /' "$out"; sed 's/^/    err: /' "$err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
  rm -f "$out" "$err"
}

# Help and version: on stdout, status 0, without a display.
run_case "--help" 0 stdout '^Usage: .*kondrela \[options\]' -- --help
run_case "--help lists --language" 0 stdout '--language <LANGUAGE> +Show the window' -- --help
run_case "-h" 0 stdout '^Usage: ' -- -h
run_case "--version" 0 stdout "^kondrela ${version//./\\.}\$" -- --version
run_case "-v" 0 stdout "^kondrela ${version//./\\.}\$" -- -v
run_case "--help wins over a wrong language" 0 stdout '^Usage: ' -- --language xx --help

# A wrong command line: one line on stderr, status 2, before any display is
# looked for (no display is set, which would otherwise give status 1).
run_case "unknown option" 2 stderr "^kondrela: Unknown option 'bogus'\. Try 'kondrela --help'\.\$" -- --bogus
run_case "unknown short option" 2 stderr "^kondrela: Unknown option 'x'\." -- -x
run_case "argument" 2 stderr "^kondrela: unexpected argument 'notes.txt'" -- notes.txt
for wrong in xx DE de_AT; do
  run_case "unknown language $wrong" 2 stderr "^kondrela: unknown language '$wrong'; choose cs, en, sk, uk, de or pl\.\$" -- --language "$wrong"
done
# (The help wraps the list of languages.)
run_case "--help names every language" 0 stdout 'LANGUAGE: cs, en, sk, uk,' -- --help
run_case "--help names every language, to the last" 0 stdout ' de or pl\. Without it' -- --help
run_case "language without value" 2 stderr "^kondrela: Missing value after '--language'\." -- --language

# No display at all: a short message and status 1, in the environment's
# language; LC_ALL wins over LANG.
no_display_en='^kondrela: there is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set\.'
no_display_cs='^kondrela: chybí displej, na kterém by se ukázalo okno'
run_case "no display" 1 stderr "$no_display_en" --
run_case "no display, Czech LANG" 1 stderr "$no_display_cs" LANG=cs_CZ.UTF-8 --
run_case "no display, Czech LC_MESSAGES" 1 stderr "$no_display_cs" LC_MESSAGES=cs_CZ.UTF-8 --
run_case "no display, English LC_ALL over Czech LANG" 1 stderr "$no_display_en" LANG=cs_CZ.UTF-8 LC_ALL=en_GB.UTF-8 --
run_case "no display, English language" 1 stderr "$no_display_en" -- --language en
no_x11_display='^kondrela: there is no display to show the window on: DISPLAY is not set\. .* or set DISPLAY\.$'
run_case "no display for the X11 platform" 1 stderr "$no_x11_display" QT_QPA_PLATFORM=xcb --
run_case "no display for -platform xcb" 1 stderr "$no_x11_display" -- -platform xcb
run_case "no display for a list of platforms" 1 stderr "$no_display_en" "QT_QPA_PLATFORM=wayland;xcb" --
run_case "no Wayland display" 1 stderr '^kondrela: there is no display to show the window on: WAYLAND_DISPLAY is not set\. .* or set WAYLAND_DISPLAY\.$' \
  QT_QPA_PLATFORM=wayland DISPLAY=:4711 --
# A platform that needs no display starts without one and runs on.
runtime="$(mktemp -d)"
run_case "offscreen platform" 124 stderr '' QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" TIMEOUT=3 --
rm -rf "$runtime"

# Qt itself fails to start its platform: a mistyped plugin, or an X display
# nobody serves. Qt's reason follows the message, its abort does not happen.
plugin_en='^kondrela: the display system "%s" could not be started'
run_case "mistyped QT_QPA_PLATFORM" 1 stderr "$(printf "$plugin_en" xbc)" QT_QPA_PLATFORM=xbc --
run_case "mistyped QT_QPA_PLATFORM, Czech" 1 stderr '^kondrela: grafický systém „xbc“ se nepodařilo spustit' \
  QT_QPA_PLATFORM=xbc LANG=cs_CZ.UTF-8 --
run_case "mistyped -platform" 1 stderr "$(printf "$plugin_en" xbc)" -- -platform xbc
run_case "display nobody serves" 1 stderr "$(printf "$plugin_en" xcb)" DISPLAY=:4711 --
run_case "Qt's reason is passed on" 1 stderr '\(Qt: could not connect to display :4711\)' DISPLAY=:4711 --
# A list whose X11 entry has a display is left to Qt, which then fails.
run_case "list with a display for X11" 1 stderr "$(printf "$plugin_en" 'wayland;xcb')" \
  "QT_QPA_PLATFORM=wayland;xcb" DISPLAY=:4711 --

if (( failures > 0 )); then
  echo "$failures case(s) failed"
  exit 1
fi
