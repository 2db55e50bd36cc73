#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need: emscripten (with
# the acorn parser its emcc runs on), Chromium for the browser tests, and the WebSocket
# module their DevTools client talks through. Costs nothing when they are all there.
set -euo pipefail

packages=(emscripten node-acorn chromium python3-websocket python3)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap_web: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
