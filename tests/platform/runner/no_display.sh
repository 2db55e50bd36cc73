#!/usr/bin/env bash
# With no display every program ends at once with one line of its own and status 1:
# nothing SDL's drivers write while they look for one (libwayland's XDG_RUNTIME_DIR
# line) comes before it.
# Usage: no_display.sh BINDIR
set -euo pipefail
bindir=$(cd "$1" && pwd)
fail() { echo "FAIL: $*"; exit 1; }
for program in glyphwrangler tessaly; do
  for runtime in unset "$(mktemp -d)"; do
    environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR)
    [ "$runtime" = unset ] || environment+=(XDG_RUNTIME_DIR="$runtime")
    status=0
    "${environment[@]}" "$bindir/$program" >/dev/null 2>err.log || status=$?
    [ "$status" = 1 ] || fail "$program (XDG_RUNTIME_DIR $runtime): status $status"
    [ "$(cat err.log)" = "$program: cannot start: cannot open a window: no display" ] ||
      fail "$program (XDG_RUNTIME_DIR $runtime): $(cat -A err.log)"
    [ "$runtime" = unset ] || rmdir "$runtime"
  done
done
echo ok
