#!/usr/bin/env bash
# Times scripts/start.sh on a clean clone (the packages already there) to the editor's
# first window, under its own Xvfb: what a new user waits for after the first command.
# Usage: bench/measure_start.sh [RUNS] [COMMIT]   (default 3 runs of HEAD). It needs the
# first_picture helper of a full build in build/bin; START_JOBS (default 8) caps the
# build jobs through nproc's OMP_NUM_THREADS.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$(pwd)
runs=${1:-3}
commit=${2:-HEAD}
timer=$top/build/bin/first_picture
[ -x "$timer" ] || { echo "measure_start: build first_picture first (scripts/test.sh)" >&2; exit 2; }
work=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
server=$!
for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export OMP_NUM_THREADS=${START_JOBS:-8}
times=()
for run in $(seq "$runs"); do
  rm -rf "$work/clone"
  git clone -q "$top" "$work/clone"
  git -C "$work/clone" checkout -q "$(git rev-parse "$commit")"
  ms=$(cd "$work/clone" && "$timer" 900000 scripts/start.sh 2>/dev/null | tail -n 1)
  echo "run $run: $ms ms"
  times+=("$ms")
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "median of %d: %.1f s\n", NR, t[int((NR + 1) / 2)] / 1000 }'
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
