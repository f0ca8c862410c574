#!/usr/bin/env bash
# Builds the unit tests with ThreadSanitizer and runs the ones where a host thread saves and
# restores state beside the message thread. Any report fails the run.
# Usage: scripts/run-tsan-tests.sh [build folder, default build-tsan]
set -euo pipefail
cd "$(dirname "$0")/.."

folder="${1:-build-tsan}"
bash scripts/configure.sh "$folder" -DPELLUX_TSAN=ON -DPELLUX_BUILD_BENCHMARKS=OFF
cmake --build "$folder" -j"$(nproc)" --target PelluxTests

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
timeout 900 "$folder/tests/PelluxTests" --gtest_filter='ConcurrentState.*:ChooserConcurrency.*:HostState*.*:Roots/RootTag.*:Damage/RejectedBlob.*:StateFuzz.*:PresetFileFuzz.*:History*.*:Table/Coalescing.*'
