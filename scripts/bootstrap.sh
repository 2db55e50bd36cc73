#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Costs nothing when they
# are all there already.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libpng-dev zlib1g-dev
  console-data
  clang libclang-rt-14-dev clang-format
  fp-compiler nasm
  xvfb xdotool x11-utils imagemagick
  icoutils libxcursor-dev libxfixes-dev x11-apps libgdk-pixbuf-2.0-dev
  libx11-dev libxtst-dev
)

"$(dirname "$0")/install_missing.sh" bootstrap "${packages[@]}"
