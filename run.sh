#!/usr/bin/env bash
# Builds the program (release) and starts it; ./run.sh --web builds the web
# edition and serves it on 127.0.0.1 instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh

# ---- Web edition: ./run.sh --web [PORT] builds it into build/web-site and
# serves it on 127.0.0.1 until Ctrl-C.
if [[ "${1:-}" == "--web" ]]; then
  scripts/build-web.sh build/web-site > /dev/null
  echo "Serving the web edition (Ctrl-C stops):"
  exec node web/serve.mjs build/web-site "${2:-8080}"
fi

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONDRELA_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build/release --target kondrela
exec build/release/app/kondrela "$@"
