#!/usr/bin/env bash
# Builds the world fuzz target with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer (no recovery) in build/fuzz, and runs it.
#
#   scripts/fuzz.sh [SECONDS] [LIBFUZZER OPTIONS...]
#
# SECONDS defaults to 1800. The corpus grows in build/fuzz/corpus, so a later
# run goes on from where this one stopped; inputs that break something land in
# build/fuzz/artifacts, and `build/fuzz/tests/fuzz/world_fuzz FILE` replays one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-1800}"
shift || true

# The project's own packages, and clang with its fuzzer runtime.
scripts/setup.sh fuzz

build=build/fuzz
# The library is instrumented for coverage as well as the target; a float
# division by zero is caught too, since the model promises none can happen.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKONDRELA_FUZZ=ON \
  -DKONDRELA_SANITIZE=ON \
  -DKONDRELA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,float-divide-by-zero" > /dev/null
cmake --build "$build" --target world_fuzz

mkdir -p "$build/corpus" "$build/artifacts"
# A frame takes milliseconds even instrumented: ten seconds on one input is a
# hang. A full input (every electron overridden) is several kilobytes, so
# inputs may be that long from the start.
exec "$build/tests/fuzz/world_fuzz" \
  -max_total_time="$seconds" \
  -timeout=10 \
  -max_len=16384 \
  -len_control=0 \
  -print_final_stats=1 \
  -artifact_prefix="$build/artifacts/" \
  "$@" \
  "$build/corpus"
