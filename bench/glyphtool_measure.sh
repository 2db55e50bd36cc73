#!/usr/bin/env bash
# How long one `glyphtool convert` call takes for 1,000 pointer files, into each target
# form. Usage: bench/glyphtool_measure.sh [GLYPHTOOL] (default build/bin/glyphtool).
# Prints one line per target form with the wall time of the call in milliseconds.
set -euo pipefail
glyphtool=$(realpath "${1:-build/bin/glyphtool}")
[ -x "$glyphtool" ] || { echo "no $glyphtool (build it first)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir in

# 1,000 different data files: the arrow with a word changed per file, hot spot varied.
for i in $(seq 0 999); do
  printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'p$i'" \
    "$((i % 16 + 1)),$((i / 16 % 16 + 1))" \
    "&h$(printf '%04X' $((i * 37 % 65536))),&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F" \
    '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
    '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
    '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000' > "in/p$i.txt"
done

now_ns() { date +%s%N; }
for form in txt bas c pas cur pic asm xbm png xcursor; do
  rm -rf out
  start=$(now_ns)
  "$glyphtool" convert in/*.txt --to "$form" --out-dir out || true
  end=$(now_ns)
  count=$(find out -type f | wc -l)
  printf '%-8s 1000 inputs, %4d files written: %6.1f ms\n' "$form" "$count" "$(( (end - start) / 1000 ))e-3"
done
