#!/usr/bin/env bash
# glyphtool's readers on hostile inputs: wall time (median of RUNS) and peak memory of one
# `show` per input, for this build and, when given, a baseline binary beside it.
# Usage: bench/hostile_readers_measure.sh [GLYPHTOOL] [BASELINE] [RUNS]
# (default build/bin/glyphtool, no baseline, 3 runs). A run is stopped after 120 s.
set -euo pipefail
glyphtool=$(realpath "${1:-build/bin/glyphtool}")
baseline=${2:+$(realpath "$2")}
runs=${3:-3}
make_hostile=$(realpath "$(dirname "$glyphtool")/make_hostile")
[ -x "$glyphtool" ] && [ -x "$make_hostile" ] || { echo "build glyphtool and make_hostile first"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$make_hostile" xbm-defines 560000 defines_560k.xbm
"$make_hostile" xbm-defines 4000000 defines_4m.xbm
"$make_hostile" png-bomb 1024 bomb_1g.png
"$make_hostile" png-bomb 15000 bomb_15g.png
{ printf 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK\n'; head -c 16000000 /dev/zero | tr '\0' '\n'; } > lines_16m.txt
"$make_hostile" xcursor-shared 200000 shared_200k.xcursor

# "median seconds, peak KB" of `show FILE` over the runs.
measure() {
  local program=$1 file=$2 times=() peak=0
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %M' -o stats timeout 120 "$program" show "$file" > /dev/null 2>&1 || true
    read -r seconds kb < <(tail -1 stats)
    [ "$(head -1 stats)" = "Command exited with non-zero status 124" ] && seconds=">120"
    times+=("$seconds")
    [ "$kb" -gt "$peak" ] && peak=$kb
  done
  printf '%s s, %s KB' "$(printf '%s\n' "${times[@]}" | sort -g | sed -n "$(( (runs + 1) / 2 ))p")" "$peak"
}

printf '%-18s %10s  %-28s %s\n' input bytes "this build" "${baseline:+baseline}"
for file in defines_560k.xbm defines_4m.xbm bomb_1g.png bomb_15g.png lines_16m.txt shared_200k.xcursor; do
  printf '%-18s %10d  %-28s %s\n' "$file" "$(stat -c %s "$file")" "$(measure "$glyphtool" "$file")" \
    "${baseline:+$(measure "$baseline" "$file")}"
done
