#!/usr/bin/env bash
# Builds everything (the browser site too) and runs every test, compiler warnings being
# errors. With --sanitize the build uses clang with the address and undefined-behaviour
# sanitizers (and real fuzzing) in build-asan, without the browser. With --release it is
# the packager's build: GCC's Release configuration in build-release, every test but the
# window and browser ones, and the Debian package made and checked by lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh

mode=${1:-}
dir=build
args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPH_TESTS=ON -DGLYPH_WERROR=ON)
case "$mode" in
  "") ;;
  --sanitize)
    dir=build-asan
    args=(-DCMAKE_BUILD_TYPE=Debug -DGLYPH_TESTS=ON -DGLYPH_WERROR=ON -DGLYPH_SANITIZE=ON -DGLYPH_FUZZ=ON
          -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
    ;;
  --release)
    dir=build-release
    args=(-DCMAKE_BUILD_TYPE=Release -DGLYPH_TESTS=ON -DGLYPH_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr
          -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++)
    ;;
  *) echo "usage: scripts/test.sh [--sanitize | --release]" >&2; exit 2 ;;
esac
if [ "$dir" = build ]; then
  # The browser build and its tests (headless Chromium) belong to the normal build only.
  GLYPH_WERROR=ON scripts/web.sh --build
  args+=(-DGLYPH_WEB_SITE="$PWD/build-web/site")
fi
cmake -S . -B "$dir" "${args[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
# Both phases run whatever the first one found, and both results are said at the end.
status=0
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -LE xvfb || status=1
if [ "$mode" = --release ]; then
  echo "test.sh --release: tests $([ $status = 0 ] && echo passed || echo FAILED)"
  exit $status
fi
# The real-window tests run once each: a failure there is a fault to find.
window_status=0
ctest --test-dir "$dir" --output-on-failure -j4 -L xvfb || window_status=1
echo "test.sh: tests $([ $status = 0 ] && echo passed || echo FAILED);" \
     "window tests $([ $window_status = 0 ] && echo passed || echo FAILED)"
[ $status = 0 ] && [ $window_status = 0 ]
