#!/usr/bin/env bash
# Runs every test of the build folder given as the first argument. The editor tests open real
# windows, so without a display the tests run under a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."

run=(ctest --test-dir "$1" --output-on-failure -j"$(nproc)")
if [ -z "${DISPLAY:-}" ]; then
  # -noreset: by default the server resets whenever its last client leaves, dropping any test that
  # connected in that moment.
  run=(xvfb-run -a -s '-screen 0 1920x1200x24 -noreset' "${run[@]}")
fi
"${run[@]}"
