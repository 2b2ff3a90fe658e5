#!/usr/bin/env bash
# Builds the model as a WebAssembly module: BUILD_DIR/kondrela-core.wasm
# (default build/wasm), for web/core/kondrela-core.js.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/wasm}"
cmake -S "$root/web/core" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/wasm32-wasi.cmake" > /dev/null
cmake --build "$build"
