#!/usr/bin/env bash
# Builds everything and runs every test. With --sanitize the build uses clang with the
# address and undefined-behaviour sanitizers (and real fuzzing) in build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh

dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPH_TESTS=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  args=(-DCMAKE_BUILD_TYPE=Debug -DGLYPH_TESTS=ON -DGLYPH_SANITIZE=ON -DGLYPH_FUZZ=ON
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -LE xvfb
# The real-window tests share an X server with the machine's other work; a rare race in
# the X connection at a program's exit is retried once rather than taken for a fault.
ctest --test-dir "$dir" --output-on-failure -j4 -L xvfb --repeat until-pass:2
