#!/usr/bin/env bash
# Installs every package the build and the tests need on a fresh Debian 12 machine.
# Packages already present are skipped, so a second run does not touch apt at all.
set -euo pipefail
packages=(
  cmake ninja-build g++ ccache pkg-config lld
  clang-16 libclang-rt-16-dev llvm-16
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev
  qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev qt6-speech-flite-plugin
  qt6-svg-dev
  libzip-dev zlib1g-dev libwmf-dev libmimalloc-dev
  xvfb xauth
  imagemagick xdotool openbox
  poppler-utils
  flite lame
  chromium
  fonts-liberation2 fonts-liberation
  imagemagick xdotool
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
