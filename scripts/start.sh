#!/usr/bin/env bash
# Builds everything and starts the editor in its window. Extra arguments go to the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
exec build/bin/glyphwrangler "$@"
