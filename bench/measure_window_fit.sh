#!/usr/bin/env bash
# The window's first picture and click-to-pixels figures for two builds in the same run,
# interleaved, on screens where the window is fitted rather than a whole multiple: a
# laptop's 1366x768 and 1920x1080, each under its own Xvfb with no window manager (the
# first window fills the screen's height at 4:3). The baseline build shows 640x480 and
# 1280x960 there; this one 1024x768 (1.6x) and 1440x1080 (2.25x), through the sharp scaling.
#
#   bench/measure_window_fit.sh OLD_BINDIR NEW_BINDIR [ROUNDS]
#
# Each BINDIR holds glyphwrangler, first_picture and click_latency. Per screen and build:
# the first picture (median of ROUNDS starts, default 7, the builds alternating) and a
# click on the editor's bottom-left grid cell (median of 11 clicks in each of ROUNDS/2+1
# runs, alternating). Prints one line per figure.
set -euo pipefail
old=$(cd "$1" && pwd) new=$(cd "$2" && pwd) rounds=${3:-7}
here=$(cd "$(dirname "$0")" && pwd)
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%.2f", v[int((NR + 1) / 2)]; else print "n/a" }'; }
click_ms() { awk '$2 > 0 { printf "%.3f\n", ($2 - $1) / 1e6 }'; }

for screen in 1366x768 1920x1080; do
  (
    export XVFB_NORESET=1 XVFB_BLACK_ROOT=1 XVFB_SCREEN=${screen}x24
    source "$here/../tests/xvfb/xvfb_lib.sh"
    set +e +o pipefail
    xvfb_start
    cd "$XVFB_TMP"
    : >first_old; : >first_new; : >click_old; : >click_new
    for round in $(seq "$rounds"); do
      for build in old new; do
        bin=$old
        [ "$build" = new ] && bin=$new
        SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/first_picture" 5000 "$bin/glyphwrangler" \
          2>/dev/null >>"first_$build"
      done
    done
    for round in $(seq $((rounds / 2 + 1))); do
      for build in old new; do
        bin=$old
        [ "$build" = new ] && bin=$new
        xvfb_launch "$bin/glyphwrangler"
        xvfb_find_window
        xvfb_key Return
        sleep 1.5
        # The bottom-left grid cell (screen pixel 110,369) at the window's scale.
        IFS=x read -r width _ <<<"$(xvfb_window_size)"
        x=$((110 * width / 640 + width / 1280)) y=$((369 * width / 640 + width / 1280))
        timeout 60 "$bin/click_latency" "$XVFB_WINDOW" 11 "$x" "$y" | click_ms >>"click_$build"
        kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=
      done
    done
    for build in old new; do
      printf '%s %s: first picture %s ms (median of %s), click to pixels %s ms (median of %s)\n' \
        "$screen" "$build" "$(median <"first_$build")" "$(grep -c . "first_$build")" \
        "$(median <"click_$build")" "$(grep -c . "click_$build")"
    done
  )
done
