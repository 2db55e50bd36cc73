#!/usr/bin/env bash
# Builds the four programs for the browser into build-web/site/ and serves the site on
# http://127.0.0.1:8080/ (PORT=N for another port), compressed and cacheable
# (scripts/site_server.py). With --build it only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap_web.sh

build_only=0
case "${1:-}" in
  --build) build_only=1 ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--build]" >&2; exit 2 ;;
esac
port="${PORT:-8080}"
if ! [[ "$port" =~ ^[0-9]{1,5}$ ]] || [ "$((10#$port))" -lt 1 ] || [ "$((10#$port))" -gt 65535 ]; then
  echo "web: PORT must be a port number from 1 to 65535, not \"$port\"" >&2
  exit 2
fi
port=$((10#$port))

# Debian's emcc runs on node and needs Debian's acorn module from there.
export NODE_PATH=/usr/share/nodejs
out=build-web
mkdir -p "$out"

# The font converter runs during the build, so it is built for this machine, as is the
# icon maker that draws the favicon and the installed page's icons.
if [ ! -x "$out/psf_to_cpp" ] || [ font/psf_to_cpp.cpp -nt "$out/psf_to_cpp" ]; then
  c++ -O2 -std=c++20 font/psf_to_cpp.cpp -lz -o "$out/psf_to_cpp"
fi
icon_sources=(packaging/make_icon.cpp platform/hosts/app_icon.cpp shape/cursor_shape.cpp)
if [ ! -x "$out/make_icon" ] || [ -n "$(find "${icon_sources[@]}" platform/hosts/app_icon.h -newer "$out/make_icon")" ]; then
  c++ -O2 -std=c++20 -I. "${icon_sources[@]}" -lpng -o "$out/make_icon"
fi
mkdir -p "$out/icons"
for size in 32 192 512; do
  "$out/make_icon" "$size" "$out/icons/icon-$size.png"
done

# GLYPH_WERROR=ON in the environment makes warnings errors (scripts/test.sh sets it).
emcmake cmake -S . -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DGLYPH_WERROR="${GLYPH_WERROR:-OFF}" \
  -DGLYPH_PSF_TO_CPP="$PWD/$out/psf_to_cpp" >/dev/null
cmake --build "$out/wasm" -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))"

site="$out/site"
python3 scripts/make_site.py web "$out/wasm/bin" "$out/icons" "$site"
echo "web: the site is in $site/"

[ "$build_only" -eq 1 ] && exit 0
echo "web: serving on http://127.0.0.1:$port/ (Ctrl+C ends)"
exec python3 scripts/site_server.py "$site" "$port"
