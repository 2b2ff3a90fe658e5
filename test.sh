#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite:
# once in an optimised build, once with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer; then the headless measurement's tests, whose
# sweeps run on worker threads, with ThreadSanitizer; then the model built for
# WebAssembly against the optimised build, in node. Each stage's time is
# printed as it ends, and all of them at the end, failed or not.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

stage_times=()
stage_name=""
stage_start=0
minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
end_stage() {
  [[ -n "$stage_name" ]] || return 0
  local line
  line="$(printf '%8s  %s' "$(minutes $((SECONDS - stage_start)))" "$stage_name")"
  stage_times+=("$line")
  echo "== took $(minutes $((SECONDS - stage_start))): $stage_name"
  stage_name=""
}
stage() {
  end_stage
  stage_name="$1"
  stage_start=$SECONDS
  echo "== $stage_name"
}
report_times() {
  local status=$?
  [[ -n "$stage_name" ]] && (( status != 0 )) && stage_name+=" (failed)"
  end_stage
  echo "== stage times (minutes:seconds)"
  printf '%s\n' "${stage_times[@]}"
  printf '%8s  %s\n' "$(minutes "$SECONDS")" "in all"
}
trap report_times EXIT

stage "setup"
scripts/setup.sh

run_suite() {
  local build="$1"; shift
  cmake -S . -B "$build" -G Ninja -DKONDRELA_WERROR=ON "$@" > /dev/null
  cmake --build "$build"
  ctest --test-dir "$build" --output-on-failure --timeout 1500 -j "$(nproc)" "${ctest_options[@]}"
}

# Line tables are all the suite's reports need (a sanitizer's stack, a
# crash's backtrace); full debug information would double the compile time.
optimised=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# The sanitizers' own advice: -O1 keeps their reports exact at a fair speed.
sanitized=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")

stage "build/test"
ctest_options=()
run_suite build/test "${optimised[@]}"
# The checks of files (the staged installation, the menu entry, the metainfo,
# the package and the licences: label "files") ran above, and so did the long
# runs that compare two computations bit for bit (label "fidelity"), whose
# code the shorter runs reach too; sanitizers see only running code.
stage "build/sanitize"
ctest_options=(-LE '^(files|fidelity)$')
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/sanitize "${sanitized[@]}" -DKONDRELA_SANITIZE=ON -DKONDRELA_BUILD_BENCHMARKS=OFF

# AddressSanitizer cannot see data races; ThreadSanitizer cannot run beside it.
# The sweeps' tests are the ones with worker threads.
stage "build/tsan"
cmake -S . -B build/tsan -G Ninja -DKONDRELA_WERROR=ON "${optimised[@]}" \
  -DKONDRELA_TSAN=ON -DKONDRELA_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build/tsan --target measure_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ctest --test-dir build/tsan -L measure -R '^measure\.Sweep\.' --output-on-failure --timeout 1500 -j "$(nproc)"

# The WebAssembly module (built with the site in build/test) must show what
# the desktop shows at every step of the agreement runs
# (tests/web/session_trace from build/test).
stage "the module against the desktop"
cmake --build build/test --target session_trace kondrela_web_site
KONDRELA_CORE_DIR=build/test/web-site/kondrela/core KONDRELA_SESSION_TRACE=build/test/tests/web/session_trace \
  node --test tests/web/agreement.test.mjs

# ---- Web edition: the page in headless Chromium, once, against the native
# programs of the optimised build (tests/web/run.sh serves it and stops).
stage "the web edition in headless Chromium"
tests/web/run.sh build/test
