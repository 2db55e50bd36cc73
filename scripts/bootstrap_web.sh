#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need: emscripten (with
# the acorn parser its emcc runs on), Chromium and Firefox ESR for the browser tests, the
# WebSocket module their DevTools and BiDi clients talk through, and libpng for the icon
# maker that draws the favicon. Costs nothing when they are all there.
set -euo pipefail

packages=(emscripten node-acorn chromium firefox-esr python3-websocket python3 libpng-dev)

"$(dirname "$0")/install_missing.sh" bootstrap_web "${packages[@]}"
