#!/usr/bin/env bash
# Builds the programs with their icon and man pages (no tests) and starts the editor in
# its window. Extra arguments go to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh programs
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target programs
exec build/bin/glyphwrangler "$@"
