#!/usr/bin/env bash
# Remakes the README's pictures from the scripts in docs/shots, with the headless mode.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target glyphwrangler tessaly glyphtool >/dev/null

top=$(pwd)
out="$top/docs/images"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bin/glyphtool convert docs/shots/hand.pic "$work/HAND.TXT" --name hand

shoot() {  # program, script name
  local program=$1 name=$2
  (cd "$work" && "$top/build/bin/$program" --headless --script "$top/docs/shots/$name.script") || true
  mv "$work/$name.png" "$out/$name.png"
  echo "docs/images/$name.png"
}
shoot glyphwrangler editing
shoot glyphwrangler help
shoot glyphwrangler dialog
shoot tessaly tessaly
