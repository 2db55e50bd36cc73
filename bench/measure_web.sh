#!/usr/bin/env bash
# The editor in the browser beside the editor in its native window, in one run: size of
# what is loaded, time to the first picture of the title panel, idle CPU over 10 s in the
# editing screen, and a pointer move to changed pixels. Prints a table for the README.
#
#   bench/measure_web.sh
#
# Browser: Debian's headless Chromium on the loopback address (bench/measure_web.py):
#   size           the program's .wasm + .js, raw and gzip -9 (the page's own files apart)
#   first picture  navigation start to the first canvas write (median of 5, fresh profiles),
#                  also on a throttled link (1.5 Mbit/s, 150 ms latency, DevTools' network
#                  emulation), each also on the visit right after in the same profile
#   idle CPU       run time of every thread of the page's renderer over 10 s, % of a core
#                  (and of all Chromium's processes, for comparison)
#   move to pixels pointer event's time stamp to the canvas written, and to the next
#                  animation frame after it (median of 21)
# Native: bench/measure_platform.sh on the same program under Xvfb (its own definitions).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh
scripts/web.sh --build >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target glyphwrangler warp_pointer >/dev/null

web=$(mktemp)
native=$(mktemp)
trap 'rm -f "$web" "$native"' EXIT
python3_debian=$(command -v /usr/bin/python3 || command -v python3)
"$python3_debian" bench/measure_web.py build-web/site >"$web"
MEASURE_KEYS=Return bench/measure_platform.sh "$PWD/build/bin/glyphwrangler" >"$native"

get() { awk -F'\t' -v k="$1" '$1 == k { print $2 }' "$web"; }
native_field() { sed -n "s/^$1 *\([0-9.]*\).*/\1/p" "$native" | head -n 1; }
# The native binary without its debugging sections, as an installed one.
binary=$(mktemp)
trap 'rm -f "$web" "$native" "$binary"' EXIT
strip -o "$binary" build/bin/glyphwrangler
native_size="$(( $(stat -c %s "$binary") / 1024 )) KiB / $(( $(gzip -9c "$binary" | wc -c) / 1024 )) KiB"

echo "Measured $(date -u '+%Y-%m-%d %H:%M') UTC, $(nproc) cores, $(chromium --version 2>/dev/null | head -n 1)"
echo
printf '| %-44s | %-20s | %-22s | %-9s |\n' "figure" "browser" "native window" "target"
printf '| %-44s | %-20s | %-22s | %-9s |\n' "--------------------------------------------" \
  "--------------------" "----------------------" "---------"
printf '| %-44s | %-20s | %-22s | %-9s |\n' "size, raw / gzip (native: stripped binary)" \
  "$(get size.glyphwrangler)" "$native_size" ""
printf '| %-44s | %-20s | %-22s | %-9s |\n' "start to first picture (median of 5)" \
  "$(get first_picture_ms) ms" "$(native_field 'first picture:') ms" ""
printf '| %-44s | %-20s | %-22s | %-9s |\n' "  the next visit" "$(get first_picture_again_ms) ms" "" ""
printf '| %-44s | %-20s | %-22s | %-9s |\n' "  on a 1.5 Mbit/s, 150 ms link" "$(get throttled_first_picture_ms) ms" "" ""
printf '| %-44s | %-20s | %-22s | %-9s |\n' "  the next visit on that link" "$(get throttled_first_picture_again_ms) ms" "" ""
printf '| %-44s | %-20s | %-22s | %-9s |\n' "idle CPU over 10 s (% of one core)" \
  "$(get idle_renderer_pct) %" "$(native_field 'idle CPU over 10 s:') %" "< 1 %"
printf '| %-44s | %-20s | %-22s | %-9s |\n' "  all of Chromium's processes" "$(get idle_browser_pct) %" "" ""
printf '| %-44s | %-20s | %-22s | %-9s |\n' "pointer move to changed pixels (median)" \
  "$(get move_to_canvas_ms) ms" "$(native_field 'move to pixels, one client:') ms" "< 16.7 ms"
printf '| %-44s | %-20s | %-22s | %-9s |\n' "  to the next animation frame" "$(get move_to_frame_ms) ms" "" ""
echo
echo "sizes of the other programs (.wasm + .js, raw / gzip): tessaly $(get size.tessaly)," \
  "varnimo $(get size.varnimo), orbanet $(get size.orbanet); the page's own files $(get size.page)"
