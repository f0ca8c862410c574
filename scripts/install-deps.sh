#!/usr/bin/env bash
# Installs everything the build, the tests and the editor screenshots need on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang
  juce-modules-source
  libxcursor-dev libasound2-dev libxrandr-dev libxinerama-dev libxext-dev libx11-dev
  libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev zlib1g-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libxsimd-dev
  fontconfig-config fonts-dejavu-core
  xvfb xauth x11-apps imagemagick xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
