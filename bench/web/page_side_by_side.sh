#!/usr/bin/env bash
# Two builds of the web page measured at the same time, each in a browser of
# its own, by page_bench.mjs: at 100 V with the measurement ticked, the share
# of each browser's renderer and GPU processes and the second's over the
# first's. One after the other, the shares of the same build swing by a fifth
# here with the neighbours' load; side by side both see the same load, so the
# ratio holds where either share alone does not. Run by hand; not a test.
#
# page_side_by_side.sh OLD_SITE NEW_SITE [SECONDS] [RUNS]
#   e.g. bench/web/page_side_by_side.sh build/bench-site /tmp/other-site 30 3
#   (sites from scripts/build-web.sh)
set -euo pipefail

[[ $# -ge 2 ]] || { echo "usage: $0 OLD_SITE NEW_SITE [SECONDS] [RUNS]" >&2; exit 2; }
old="$1"
new="$2"
seconds="${3:-30}"
runs="${4:-1}"
here="$(dirname "$0")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

share() { sed -n '/^100 V/s/.*renderer and GPU processes \([0-9.]*\) % of a core.*/\1/p' "$1"; }
frames() { sed -n '/^100 V/s/.*s: \([0-9.]*\) model frames\/s.*/\1/p' "$1"; }

for run in $(seq "$runs"); do
  node "$here/page_bench.mjs" "$old" "$seconds" > "$work/old.txt" 2>&1 &
  old_bench=$!
  node "$here/page_bench.mjs" "$new" "$seconds" > "$work/new.txt" 2>&1 || { cat "$work/new.txt" >&2; exit 1; }
  wait "$old_bench" || { cat "$work/old.txt" >&2; exit 1; }
  old_share="$(share "$work/old.txt")"
  new_share="$(share "$work/new.txt")"
  echo "run $run: old $(frames "$work/old.txt") frames/s, $old_share %; new $(frames "$work/new.txt") frames/s, $new_share %;" \
    "new / old $(awk -v a="$new_share" -v b="$old_share" 'BEGIN { printf "%.2f", a / b }')"
done
