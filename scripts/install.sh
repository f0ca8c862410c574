#!/usr/bin/env bash
# Installs the dependencies, builds the VST3 and the Standalone in Release, and installs the VST3 into ~/.vst3.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/configure.sh build
cmake --build build --target Pellux_VST3 Pellux_Standalone -j"$(nproc)"

bundle="build/Pellux_artefacts/Release/VST3/Velquor Brelo.vst3"
mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/Velquor Brelo.vst3"
cp -R "$bundle" "$HOME/.vst3/"
echo "Installed $HOME/.vst3/Velquor Brelo.vst3"
echo "Standalone: build/Pellux_artefacts/Release/Standalone/Velquor Brelo"
