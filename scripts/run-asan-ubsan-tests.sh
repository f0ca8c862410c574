#!/usr/bin/env bash
# Builds everything the tests need with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# whole ctest suite (unit tests and the headless host test) under them, leak detection on.
# Any report stops its test, so any report fails the run.
# Usage: scripts/run-asan-ubsan-tests.sh [build folder, default build-asan]
set -euo pipefail
cd "$(dirname "$0")/.."

folder="${1:-build-asan}"
bash scripts/configure.sh "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLUX_ASAN_UBSAN=ON -DPELLUX_BUILD_BENCHMARKS=OFF
cmake --build "$folder" -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 ${UBSAN_OPTIONS:-}"

bash scripts/run-ctest.sh "$folder"
