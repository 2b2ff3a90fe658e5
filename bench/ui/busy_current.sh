#!/usr/bin/env bash
# The desktop window's measured current at 60 V with the measurement ticked,
# over a fixed stretch of its clock, on a virtual X display: once with the
# program alone on the first core, once with that core shared by busy loops.
# Prints both currents, their ratio and the session's pace report of each.
# The time base runs the frames a late timer missed, so the ratio should stay
# within 2 % of 1; the pace report shows how far the model fell behind real
# time meanwhile. Run by hand; it is not part of the tests.
#
# bench/ui/busy_current.sh PROGRAM [CLOCK_SECONDS [SEED [BUSY_LOOPS]]]
#   e.g. bench/ui/busy_current.sh build/test/bench/ui/busy_current_window 20
set -euo pipefail

source "$(dirname "$0")/../../scripts/on_virtual_display.sh" "$0" "$@"
program="${1:?usage: busy_current.sh PROGRAM [CLOCK_SECONDS [SEED [BUSY_LOOPS]]]}"
seconds="${2:-20}"
seed="${3:-1}"
loops="${4:-4}"
voltage=60

busy=()
cleanup() { for loop in "${busy[@]}"; do kill "$loop" 2>/dev/null || true; done; }
trap cleanup EXIT

# passed clock_seconds current real_seconds frames_per_second clock_per_second
run() { taskset -c 0 "$program" "$voltage" "$seconds" "$seed" 2>/dev/null; }

report() {
  local what="$1" line="$2"
  awk -v what="$what" -v line="$line" 'BEGIN {
    split(line, f, " ")
    printf "%-28s %6d electrons in %5.1f clock s = %8.3f e/s; %5.1f real s; last 5 s: %5.1f frames and %.3f clock s per real s\n",
           what, f[1], f[2], f[3], f[4], f[5], f[6] }'
}

idle="$(run)"
report "alone on core 0:" "$idle"

for _ in $(seq "$loops"); do
  taskset -c 0 sh -c 'while :; do :; done' &
  busy+=("$!")
done
shared="$(run)"
cleanup
busy=()
report "core 0 shared by $loops loops:" "$shared"

awk -v a="$idle" -v b="$shared" 'BEGIN {
  split(a, x, " "); split(b, y, " ")
  printf "shared / alone: %.4f (%+.2f %%)\n", y[3] / x[3], 100 * (y[3] / x[3] - 1) }'
