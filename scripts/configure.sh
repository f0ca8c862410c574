#!/usr/bin/env bash
# Configures a Release build in the folder given as the first argument; further arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."

folder="$1"
shift
generator=()
command -v ninja > /dev/null && generator=(-G Ninja)
cmake -S . -B "$folder" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "$@"
