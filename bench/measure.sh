#!/usr/bin/env bash
# Measures the editor and, side by side in the same run, GrafX2 (a pixel editor, as a
# yardstick), and prints one table with the targets beside it. Builds what it needs in
# build/ and installs Debian's grafx2 with apt-get when it is missing.
#
#   bench/measure.sh
#
# Figures (the window ones under one Xvfb, 1280x1024, black root, never reset):
#   start to first picture  from just before the process starts to the first moment a
#                           window of it shows more than one colour, read back from the X
#                           server (tests/xvfb/first_picture); median of 5 starts
#   idle CPU                run time of all the program's threads over 10 s with no input,
#                           % of one core (/proc/PID/task/*/schedstat); the editor in its
#                           editing screen, past the title panel
#   peak resident memory    VmHWM at the end of the run
#   click to pixels         an XTest click from one persistent X client
#                           (tests/xvfb/click_latency) to the moment the pixels around the
#                           click point change in the window; median of 11. The editor:
#                           a grid cell; GrafX2: two tool buttons in turn (a painted pixel
#                           hides under its cursor). For the editor also the share inside
#                           the program: the host taking the event to that frame shown,
#                           from its --trace-frames lines
#   frame                   build/bin/frame_bench: composing with the pointer and
#                           converting at scale 2, as the window shows it
#   codec                   build/bin/codec_bench: one shape read and written per form
#   glyphtool               bench/glyphtool_measure.sh: one convert call on 1,000 files
# The machine may be shared: run it twice when a figure looks off.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/build"
bin="$build/bin"

echo "building in build/ ..." >&2
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j4 --target glyphwrangler first_picture click_latency frame_bench \
  codec_bench glyphtool >/dev/null

if ! command -v grafx2 >/dev/null; then
  echo "installing grafx2 ..." >&2
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq grafx2 >/dev/null ||
    echo "grafx2 could not be installed; its column stays n/a" >&2
fi

export XVFB_NORESET=1 XVFB_BLACK_ROOT=1 XVFB_SCREEN=1280x1024x24
source "$root/tests/xvfb/xvfb_lib.sh"
set +e +o pipefail  # measurements go on past a failed read

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.2f", v[int((NR + 1) / 2)]; else print "n/a" }'; }
run_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
idle_percent() {
  local before after
  before=$(run_ns "$1")
  sleep 10
  after=$(run_ns "$1")
  awk -v a="$before" -v b="$after" 'BEGIN { printf "%.3f", (b - a) / 1e9 / 10 * 100 }'
}
peak_mib() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# Milliseconds from each "SENT SEEN" line of click_latency, unseen clicks left out.
click_ms() { awk '$2 > 0 { printf "%.3f\n", ($2 - $1) / 1e6 }'; }
# Each program's own home, so GrafX2 starts from its defaults and writes nothing of ours.
fresh_home() { local home; home=$(mktemp -d "$XVFB_TMP/home.XXXX"); mkdir -p "$home/.config"; echo "$home"; }

xvfb_start
cd "$XVFB_TMP"

echo "measuring glyphwrangler ..." >&2
firsts=()
for run in 1 2 3 4 5; do
  firsts+=("$(SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/first_picture" 5000 "$bin/glyphwrangler" 2>/dev/null)")
done
ed_first=$(printf '%s\n' "${firsts[@]}" | grep . | median)

xvfb_launch "$bin/glyphwrangler" --trace-frames
xvfb_find_window
xvfb_key Return
sleep 2
ed_idle=$(idle_percent "$XVFB_PID")
# The bottom-left grid cell at scale 2 (the window is 1280x960 on this screen).
timeout 60 "$bin/click_latency" "$XVFB_WINDOW" 11 220 738 >"$XVFB_TMP/clicks"
ed_click=$(click_ms <"$XVFB_TMP/clicks" | median)
# Inside the program: the first input event taken after each click to the next frame shown.
ed_inside=$(while read -r sent seen; do
  awk -v t="$sent" '
    $1 == "glyph-trace" && $2 == "input" && $3 > t && !taken { taken = $3 }
    $1 == "glyph-trace" && $2 == "present" && taken && $3 >= taken { printf "%.3f\n", ($3 - taken) / 1e6; exit }
  ' "$XVFB_TMP/program.log"
done <"$XVFB_TMP/clicks" | median)
ed_rss=$(peak_mib "$XVFB_PID")
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=

gx_first=n/a gx_idle=n/a gx_rss=n/a gx_click=n/a
if command -v grafx2 >/dev/null; then
  echo "measuring grafx2 ..." >&2
  firsts=()
  for run in 1 2 3 4 5; do
    firsts+=("$(HOME=$(fresh_home) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
      "$bin/first_picture" 5000 grafx2 2>/dev/null)")
  done
  gx_first=$(printf '%s\n' "${firsts[@]}" | grep . | median)

  # A session of its own, as first_picture starts it.
  HOME=$(fresh_home) SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy setsid grafx2 \
    >"$XVFB_TMP/grafx2.log" 2>&1 &
  gx_pid=$!
  gx_window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$gx_pid" 2>/dev/null | head -n 1)
  if [ -n "$gx_window" ]; then
    sleep 2
    gx_idle=$(idle_percent "$gx_pid")
    # Its 640x480 window: the line tool and the freehand tool, pressed in turn.
    : >"$XVFB_TMP/gx_clicks"
    for i in $(seq 11); do
      x=$(( i % 2 ? 82 : 49 ))
      timeout 10 "$bin/click_latency" "$gx_window" 1 "$x" 381 >>"$XVFB_TMP/gx_clicks"
    done
    # The first press only gives the window the focus; it is left out.
    gx_click=$(tail -n +2 "$XVFB_TMP/gx_clicks" | click_ms | median)
    gx_rss=$(peak_mib "$gx_pid")
  fi
  kill -9 "$gx_pid" 2>/dev/null; wait "$gx_pid" 2>/dev/null
fi

echo "running the benchmarks ..." >&2
bench_us() {  # program, benchmark name: the real time in microseconds
  awk -F, -v name="\"$2\"" '$1 == name { t = $3; u = $5 }
    END { if (u == "ns") t /= 1000; if (u == "ms") t *= 1000; printf "%.2f", t }' "$1"
}
"$bin/frame_bench" --benchmark_format=csv >"$XVFB_TMP/frame.csv" 2>/dev/null
"$bin/codec_bench" --benchmark_format=csv >"$XVFB_TMP/codec.csv" 2>/dev/null
frame_ms=$(awk -v us="$(bench_us "$XVFB_TMP/frame.csv" BM_ComposeAndConvert/2)" 'BEGIN { printf "%.3f", us / 1000 }')
codec_line() {
  printf '%s / %s' "$(bench_us "$XVFB_TMP/codec.csv" "read_form/$1")" \
    "$(bench_us "$XVFB_TMP/codec.csv" "write_form/$1")"
}
"$here/glyphtool_measure.sh" "$bin/glyphtool" >"$XVFB_TMP/glyphtool.txt" 2>/dev/null

row() { printf '| %-44s | %-14s | %-10s | %-8s |\n' "$1" "$2" "$3" "$4"; }
echo
echo "measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores, Xvfb 1280x1024x24"
row "figure" "glyphwrangler" "GrafX2" "target"
row "--------------------------------------------" "--------------" "----------" "--------"
row "start to first picture (median of 5)" "$ed_first ms" "$gx_first ms" "< 60 ms"
row "idle CPU over 10 s (% of one core)" "$ed_idle %" "$gx_idle %" "< 0.5 %"
row "peak resident memory" "$ed_rss MiB" "$gx_rss MiB" "< 20 MiB"
row "click to changed pixels (median of 11) [1]" "$ed_click ms" "$gx_click ms" "< 5 ms"
row "  of it inside the program (trace)" "$ed_inside ms" "n/a" ""
row "compose and convert one frame (scale 2)" "$frame_ms ms" "n/a" "< 1 ms"
for form in data_file basic_form c_form pascal_form; do
  row "codec read / write one shape, $form" "$(codec_line "$form") us" "n/a" ""
done
# Lines like "bas      1000 inputs, 1000 files written:   52.1 ms".
while read -r form files ms; do
  row "glyphtool 1,000 files to $form ($files out)" "$ms ms" "n/a" ""
done < <(awk '{ print $1, $4, $(NF - 1) }' "$XVFB_TMP/glyphtool.txt")
echo "[1] the editor: a grid cell toggled; GrafX2: a tool button pressed in (its painted"
echo "    pixel stays hidden under its cursor). Clicks are held 50 ms, as a person's."
exit 0
