#!/usr/bin/env bash
# The web edition's browser tests: builds the page into BUILD/web-site under
# a sub-path, serves it on 127.0.0.1, runs tests/web/*.test.mjs in headless
# Chromium and stops the server.
#
#   tests/web/run.sh BUILD      (BUILD: a native build with tests/web's programs)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build="${1:?usage: tests/web/run.sh BUILD}"

[[ -d node_modules/playwright-core && node_modules/.package-lock.json -nt package-lock.json ]] || npm ci --no-audit --no-fund
cmake --build "$build" --target web_reference_readouts web_reference_field kondrela-disc-masks render_icon

site="$build/web-site"
rm -rf "$site"
KONDRELA_WEB_TOOLS_BUILD="$build" scripts/build-web.sh "$site/kondrela" > /dev/null

address_file="$(mktemp)"
node web/serve.mjs "$site" 0 > "$address_file" &
server=$!
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -f "$address_file"' EXIT
for _ in $(seq 50); do [[ -s "$address_file" ]] && break; sleep 0.1; done
address="$(head -n 1 "$address_file")kondrela/"
echo "== web page tests at $address"
KONDRELA_WEB_URL="$address" KONDRELA_NATIVE_BUILD="$build" \
  node --test --test-concurrency=1 "${@:2}" tests/web/page.test.mjs tests/web/measuring.test.mjs tests/web/worker-faults.test.mjs \
    tests/web/update.test.mjs tests/web/serve.test.mjs tests/web/long-run.test.mjs
