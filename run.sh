#!/usr/bin/env bash
# Builds the program (release) and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKONDRELA_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build/release --target kondrela
exec build/release/app/kondrela "$@"
