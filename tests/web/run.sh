#!/usr/bin/env bash
# The web edition's browser tests: builds the site (the target
# kondrela_web_site, in BUILD/web-site/kondrela, so that it is served under a
# sub-path), serves BUILD/web-site on 127.0.0.1, runs the page's tests in
# headless Chromium (the main scenario in Firefox and WebKit too) and stops
# the server; before them, the tests of the page's build (node only).
#
#   tests/web/run.sh BUILD [NODE_TEST_OPTIONS...]   (BUILD: a native build with tests/web's programs)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build="${1:?usage: tests/web/run.sh BUILD}"

[[ -d node_modules/playwright-core && node_modules/.package-lock.json -nt package-lock.json ]] || npm ci --no-audit --no-fund
grep -q '^KONDRELA_WEB:BOOL=ON$' "$build/CMakeCache.txt" || cmake -S . -B "$build" -DKONDRELA_WEB=ON > /dev/null
cmake --build "$build" --target web_reference_readouts web_reference_field web_reference_pace web_reference_scene kondrela-sweep kondrela_web_site

site="$(sed -n 's/^KONDRELA_WEB_SITE_DIR:PATH=//p' "$build/CMakeCache.txt")"
[[ "$(basename "$site")" == kondrela ]] || { echo "run.sh: the site must be in a folder named kondrela, not $site" >&2; exit 1; }

echo "== web page build and parameter tests"
KONDRELA_CORE_DIR="$site/core" \
  node --test "${@:2}" tests/web/page_build.test.mjs tests/web/params.test.mjs

address_file="$(mktemp)"
node web/serve.mjs "$(dirname "$site")" 0 > "$address_file" &
server=$!
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -f "$address_file"' EXIT
for _ in $(seq 50); do [[ -s "$address_file" ]] && break; sleep 0.1; done
address="$(head -n 1 "$address_file")kondrela/"
export KONDRELA_WEB_URL="$address" KONDRELA_NATIVE_BUILD="$build"
# Those that measure the page's pace, wait for real time to pass, or build a
# site of their own: one at a time, with nothing beside them.
echo "== web page tests at $address, one at a time"
node --test --test-concurrency=1 "${@:2}" tests/web/page.test.mjs tests/web/measuring.test.mjs \
  tests/web/worker-faults.test.mjs tests/web/update.test.mjs
# The main scenario in Chromium, Firefox and WebKit, which measures the pace
# too: alone as well, on a virtual display for WebKit's browser.
scripts/on_virtual_display.sh node --test "${@:2}" tests/web/engines.test.mjs
# The rest move the page only on its manual clock (or ask the server alone),
# each file in a browser of its own and writing no shared file: two side by
# side. The long run keeps one processor busy with the model for minutes,
# so it goes first and the others take turns beside it.
echo "== web page tests at $address, two side by side"
node --test --test-concurrency=2 "${@:2}" tests/web/long-run.test.mjs tests/web/desktop-field.test.mjs \
  tests/web/desktop-results.test.mjs tests/web/input.test.mjs tests/web/languages.test.mjs tests/web/worksheet.test.mjs \
  tests/web/serve.test.mjs tests/web/embedding.test.mjs
