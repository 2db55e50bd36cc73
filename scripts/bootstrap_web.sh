#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need: emscripten (with
# the acorn parser its emcc runs on), Chromium for the browser tests, and the WebSocket
# module their DevTools client talks through; libpng for the icon maker that draws the
# favicon. Costs nothing when they are all there.
set -euo pipefail

packages=(emscripten node-acorn chromium python3-websocket python3 libpng-dev)

"$(dirname "$0")/install_missing.sh" bootstrap_web "${packages[@]}"
