#!/usr/bin/env bash
# Installs what is missing, builds everything (plug-in, tests, benchmarks, tools) and runs every test.
# The editor tests open real windows, so without a display the tests run under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/configure.sh build
cmake --build build -j"$(nproc)"

run=(ctest --test-dir build --output-on-failure -j"$(nproc)")
if [ -z "${DISPLAY:-}" ]; then
  run=(xvfb-run -a -s '-screen 0 1920x1200x24' "${run[@]}")
fi
"${run[@]}"
