#!/usr/bin/env bash
# The theme panel beside the native theme command, in one run (bench/measure_theme_panel.py):
# Download to both archives for 30 cursors x 5 sizes with Windows files, against
# `glyphtool theme --windows` of the same files, and the bytes the panel's page loads.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
scripts/web.sh --build >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target glyphtool >/dev/null
"$(command -v /usr/bin/python3 || command -v python3)" bench/measure_theme_panel.py "$PWD/build/bin/glyphtool" build-web/site
