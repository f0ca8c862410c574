#!/usr/bin/env bash
# Builds everything in Release with GCC and with Clang, any warning in the project's own sources failing
# the build (the framework's module sources are left to warn). Builds only; the tests run elsewhere.
# Usage: scripts/check-warnings.sh [GCC build folder] [Clang build folder]
set -euo pipefail
cd "$(dirname "$0")/.."

gcc_folder="${1:-build-warnings-gcc}"
clang_folder="${2:-build-warnings-clang}"

CC=gcc CXX=g++ bash scripts/configure.sh "$gcc_folder" -DPELLUX_WARNINGS_AS_ERRORS=ON
cmake --build "$gcc_folder" -j"$(nproc)"

CC=clang CXX=clang++ bash scripts/configure.sh "$clang_folder" -DPELLUX_WARNINGS_AS_ERRORS=ON
cmake --build "$clang_folder" -j"$(nproc)"
