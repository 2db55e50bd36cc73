#!/usr/bin/env bash
# Installs the Debian packages the build needs. `scripts/bootstrap.sh programs` installs
# only what building and running the programs takes (scripts/start.sh); with no argument
# the tests' packages come too (scripts/test.sh). Costs nothing when they are all there.
set -euo pipefail

# Building and running the programs, their icon and their man pages.
program_packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libpng-dev zlib1g-dev
  console-data
  help2man
)
# The tests, fuzzers and benchmarks, and the real readers and window tools they use.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  fp-compiler nasm
  xvfb xdotool x11-utils imagemagick openbox
  icoutils libxcursor-dev libxfixes-dev x11-apps libgdk-pixbuf-2.0-dev
  libx11-dev libxtst-dev
  desktop-file-utils man-db
  python3-gi gir1.2-gtk-3.0
  adwaita-icon-theme
  lintian dpkg-dev file
)

case "${1:-all}" in
  programs) packages=("${program_packages[@]}") ;;
  all) packages=("${program_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/bootstrap.sh [programs]" >&2; exit 2 ;;
esac

"$(dirname "$0")/install_missing.sh" bootstrap "${packages[@]}"
