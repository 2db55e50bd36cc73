#!/usr/bin/env bash
# Builds the four programs for the browser into build-web/site/ and serves the site on
# http://127.0.0.1:8080/ (PORT=N for another port). With --build it only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap_web.sh

build_only=0
case "${1:-}" in
  --build) build_only=1 ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--build]" >&2; exit 2 ;;
esac

# Debian's emcc runs on node and needs Debian's acorn module from there.
export NODE_PATH=/usr/share/nodejs
out=build-web
mkdir -p "$out"

# The font converter runs during the build, so it is built for this machine.
if [ ! -x "$out/psf_to_cpp" ] || [ font/psf_to_cpp.cpp -nt "$out/psf_to_cpp" ]; then
  c++ -O2 -std=c++20 font/psf_to_cpp.cpp -lz -o "$out/psf_to_cpp"
fi

# GLYPH_WERROR=ON in the environment makes warnings errors (scripts/test.sh sets it).
emcmake cmake -S . -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DGLYPH_WERROR="${GLYPH_WERROR:-OFF}" \
  -DGLYPH_PSF_TO_CPP="$PWD/$out/psf_to_cpp" >/dev/null
cmake --build "$out/wasm" -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))"

site="$out/site"
rm -rf "$site.new"
mkdir -p "$site.new"
cp web/index.html web/page.js web/keys.js web/storage.js web/page.css "$site.new/"
for program in glyphwrangler tessaly varnimo orbanet; do
  cp "$out/wasm/bin/$program.js" "$out/wasm/bin/$program.wasm" "$site.new/"
done
rm -rf "$site"
mv "$site.new" "$site"
echo "web: the site is in $site/"

[ "$build_only" -eq 1 ] && exit 0
port="${PORT:-8080}"
echo "web: serving on http://127.0.0.1:$port/ (Ctrl+C ends)"
exec python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
