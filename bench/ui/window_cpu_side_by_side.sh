#!/usr/bin/env bash
# Two builds of the program measured at the same time, each on a virtual X
# display of its own, by window_cpu.sh: 30 s at 0 V, then 30 s at 100 V with
# the measurement ticked. Side by side, both see the same neighbours' load,
# so the ratio of their processor shares holds where either share alone
# swings. Prints both reports and, per stretch, the frames per second of each
# and the share of the second build over the first's (overall, and of the
# least and median three-second parts). Run by hand; not part of the tests.
#
# window_cpu_side_by_side.sh OLD_PROGRAM NEW_PROGRAM COUNT_REPAINTS [SECONDS] [RUNS]
#   e.g. bench/ui/window_cpu_side_by_side.sh /tmp/kondrela-old/build/release/app/kondrela \
#          build/release/app/kondrela build/release/bench/ui/count_repaints 30 3
set -euo pipefail

[[ $# -ge 3 ]] || { echo "usage: $0 OLD_PROGRAM NEW_PROGRAM COUNT_REPAINTS [SECONDS] [RUNS]" >&2; exit 2; }
old="$1"
new="$2"
count_repaints="$3"
seconds="${4:-30}"
runs="${5:-1}"
here="$(dirname "$0")"

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The figures of one report: per stretch, "frames share least median".
figures() {
  awk '
    /frames\/s/ { for (i = 1; i <= NF; ++i) { if ($i == "frames/s") fps = $(i - 1); if ($i == "=") share = $(i + 1) }
                  n += 1; line[n] = fps " " share }
    /parts of/  { for (i = 1; i <= NF; ++i) { if ($i == "least") least = $(i + 1); if ($i == "median") median = $(i + 1) }
                  sub(/%,?/, "", least); sub(/%,?/, "", median); line[n] = line[n] " " least " " median }
    END { for (k = 1; k <= n; ++k) print line[k] }' "$1"
}

for run in $(seq "$runs"); do
  "$here/window_cpu.sh" "$old" "$count_repaints" "$seconds" > "$work/old" 2>&1 &
  pids=($!)
  "$here/window_cpu.sh" "$new" "$count_repaints" "$seconds" > "$work/new" 2>&1 &
  pids+=($!)
  status=0
  wait "${pids[0]}" || status=$?
  wait "${pids[1]}" || status=$?
  pids=()
  echo "== run $run of $runs"
  echo "-- old: $old"
  cat "$work/old"
  echo "-- new: $new"
  cat "$work/new"
  [[ $status -eq 0 ]] || { echo "FAIL: a build's run failed" >&2; exit 1; }
  paste -d ' ' <(figures "$work/old") <(figures "$work/new") | awk -v seconds="$seconds" '
    BEGIN { name[1] = "0 V"; name[2] = "100 V, measurement ticked" }
    { printf "%-27s frames/s old %5.1f new %5.1f   share new/old %.2f (least parts %.2f, median parts %.2f)\n",
             name[NR] ":", $1, $5, $6 / $2, $7 / $3, $8 / $4 }'
done
