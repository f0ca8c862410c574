#!/usr/bin/env bash
# Installs what is missing, builds everything (plug-in, tests, benchmarks, tools) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/configure.sh build
cmake --build build -j"$(nproc)"

bash scripts/run-ctest.sh build
