#!/usr/bin/env bash
# The real program on a virtual X display: 30 s at 0 V, then 30 s at 100 V
# with the measurement ticked, each with the frames per second (the window's
# repaints, counted from outside) and the program's processor time (user and
# system, from /proc/PID/stat) against the wall-clock time. Run by hand, on a
# machine otherwise idle; it is not part of the tests.
#
# window_cpu.sh PROGRAM COUNT_REPAINTS [SECONDS]
#   e.g. bench/ui/window_cpu.sh build/test/app/kondrela build/test/bench/ui/count_repaints
set -euo pipefail

source "$(dirname "$0")/../../scripts/on_virtual_display.sh" "$0" "$@"
program="$1"
count_repaints="$2"
seconds="${3:-30}"

pid=""
cleanup() { [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true; }
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

title='Kondrela kovů'
"$program" &
pid=$!

window=""
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)" || true
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || fail "no window titled '$title'"

ticks_per_second="$(getconf CLK_TCK)"
# User plus system time of the program so far, in clock ticks. The command
# name in field 2 may hold spaces, so count the fields after its ')'.
cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

# One measured stretch: frames per second and processor share, and the
# share in each three-second part of it. On a shared machine the share
# swings with what the neighbours do; the quietest parts come closest to an
# idle machine.
part_seconds=3
measure() {
  local what="$1" before after start end repaints counted shares="" ticks_then ticks_now time_then time_now
  counted="$(mktemp)"
  before="$(cpu_ticks)"
  start="$(date +%s.%N)"
  "$count_repaints" "$window" "$seconds" > "$counted" &
  local counter=$!
  ticks_then="$before"
  time_then="$start"
  for _ in $(seq $(( seconds / part_seconds ))); do
    sleep "$part_seconds"
    ticks_now="$(cpu_ticks)"
    time_now="$(date +%s.%N)"
    shares+="$(awk -v t="$(( ticks_now - ticks_then ))" -v hz="$ticks_per_second" -v a="$time_then" -v b="$time_now" \
      'BEGIN { printf "%.2f", 100 * t / hz / (b - a) }') "
    ticks_then="$ticks_now"
    time_then="$time_now"
  done
  wait "$counter"
  repaints="$(cat "$counted")"
  rm -f "$counted"
  end="$(date +%s.%N)"
  after="$(cpu_ticks)"
  awk -v what="$what" -v r="$repaints" -v b="$before" -v a="$after" -v s="$start" -v e="$end" \
    -v hz="$ticks_per_second" -v w="$part_seconds" -v shares="$shares" 'BEGIN {
      split(r, part, " "); wall = e - s; cpu = (a - b) / hz; fps = part[2] / part[4]
      printf "%-32s %6.1f frames/s   cpu %6.2f s / wall %6.2f s = %5.1f %% of one core\n",
             what, fps, cpu, wall, 100 * cpu / wall
      n = split(shares, share, " ")
      if (n == 0) exit
      for (i = 2; i <= n; ++i) for (j = i; j > 1 && share[j - 1] > share[j]; --j) {
        t = share[j]; share[j] = share[j - 1]; share[j - 1] = t }
      median = n % 2 ? share[(n + 1) / 2] : (share[n / 2] + share[n / 2 + 1]) / 2
      printf "%-32s %d parts of %d s: least %.1f %%, median %.1f %%, most %.1f %%\n",
             "", n, w, share[1], median, share[n] }'
}

sleep 2  # past the start-up
rss_start="$(resident_kb)"
measure "0 V:"

# The voltage bar has the focus from the start: End moves it to 100 V. The
# measurement box is ticked with a click on it (client 352, 600; 161 x 17).
xdotool windowfocus --sync "$window"
xdotool key End
xdotool mousemove --window "$window" 360 608 click 1
sleep 2
# Both took effect: signs on the left panel, and a running time readout.
work="$(mktemp -d)"
import -window "$window" "$work/window.png"
green="$(convert "$work/window.png" -crop 48x521+0+40 +repage -format %c histogram:info:- | grep -ci '#008000' || true)"
(( green > 0 )) || fail "no signs on the left panel: the voltage did not change"
import -window "$window" -crop 140x20+100+570 +repage "$work/time-1.png"
sleep 1
import -window "$window" -crop 140x20+100+570 +repage "$work/time-2.png"
! cmp -s "$work/time-1.png" "$work/time-2.png" || fail "the time readout stands still: the measurement is not ticked"
rm -rf "$work"
measure "100 V, measurement ticked:"
rss_end="$(resident_kb)"
echo "resident memory: $rss_start kB after start, $rss_end kB at the end (growth $(( (rss_end - rss_start) / 1024 )) MB)"
