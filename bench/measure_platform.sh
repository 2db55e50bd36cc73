#!/usr/bin/env bash
# Measures a program in its real window under Xvfb: time to the first picture, idle CPU,
# peak resident memory and input-to-pixels latency.
#
#   bench/measure_platform.sh [PROGRAM [ARGS...]]
#
# PROGRAM defaults to build/bin/glyph_probe. MEASURE_KEYS="Return" sends xdotool keys before
# the idle and latency measurements, to reach a screen that shows the pointer
# (the editor: MEASURE_KEYS=Return, past its title panel). The program runs with the runner's
# --trace-frames, which makes the SDL host write a line to stderr with the wall-clock time in ns:
#   "glyph-trace present NS"  after each frame reached the X server
#   "glyph-trace input NS"    when an input event is taken from the X server
# Figures:
#   first picture  from just before the process is started to the end of its first present
#                  (median of 5 starts)
#   idle CPU       CPU time over 10 s with no input, % of a core: run time of all threads
#                  (/proc/PID/task/*/schedstat, ns) and user+system ticks (/proc/PID/stat)
#   peak RSS       VmHWM from /proc/PID/status at the end of the measurement
#   latency        for a pointer move (and a click on glyph_probe), from just before
#                  xdotool starts to the end of the next present (median of 11), split
#                  into xdotool's start-up and delivery, and the host taking the event to
#                  that present (the program's own share); and from a persistent X client
#                  (warp_pointer, built beside the program) that times each move itself
# Targets: first picture < 60 ms, idle < 0.5 %, peak RSS < 20 MiB, latency < 5 ms.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
if [ $# -eq 0 ]; then
  set -- "$root/build/bin/glyph_probe"
fi
[ -x "$1" ] || { echo "no program at $1 (build it first)" >&2; exit 2; }
set -- "$@" --trace-frames
# A desktop server never starts afresh between programs (its window manager stays
# connected); without this each start would wait for the reset of the one before.
export XVFB_NORESET=1
source "$root/tests/xvfb/xvfb_lib.sh"
set +e +o pipefail  # measurements go on past a failed read

log="$XVFB_TMP/program.log"
clock_ticks=$(getconf CLK_TCK)

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "n/a" }'; }
now_ns() { date +%s%N; }
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b - a) / 1e6 }'; }

# The first present after a time, in ns; waits up to 1 s for it.
present_after() {
  local after=$1 i line
  for i in $(seq 100); do
    line=$(awk -v t="$after" '$1 == "glyph-trace" && $2 == "present" && $3 > t { print $3; exit }' "$log")
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.01
  done
  return 1
}
# The first input event taken after a time, in ns.
input_after() {
  awk -v t="$1" '$1 == "glyph-trace" && $2 == "input" && $3 > t { print $3; exit }' "$log"
}

xvfb_start

# First picture: several fresh starts.
firsts=()
for run in 1 2 3 4 5; do
  start=$(now_ns)
  xvfb_launch "$@"
  first=$(present_after 0) || xvfb_fail "no first picture"
  firsts+=("$(ms_between "$start" "$first")")
  kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null; XVFB_PID=
done
first_ms=$(printf '%s\n' "${firsts[@]}" | median)

# One more start for the rest.
xvfb_launch "$@"
present_after 0 >/dev/null || xvfb_fail "no first picture"
xvfb_find_window
# Keys that bring the program to a screen with the pointer shown (e.g. "Return" past a
# title panel), as xdotool key names.
if [ -n "${MEASURE_KEYS:-}" ]; then
  # shellcheck disable=SC2086
  timeout 10 xdotool key --window "$XVFB_WINDOW" --delay 100 $MEASURE_KEYS
  sleep 1
fi

sleep 1
# CPU time of all threads: user+system ticks from /proc/PID/stat, and the finer run time
# in ns from each thread's schedstat.
stat_ticks() { awk '{ print $14 + $15 }' "/proc/$XVFB_PID/stat"; }
run_ns() { cat /proc/"$XVFB_PID"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
before=$(stat_ticks)
before_ns=$(run_ns)
sleep 10
after=$(stat_ticks)
after_ns=$(run_ns)
idle=$(awk -v d=$((after - before)) -v hz="$clock_ticks" 'BEGIN { printf "%.2f", d / hz / 10 * 100 }')
idle_fine=$(awk -v a="$before_ns" -v b="$after_ns" 'BEGIN { printf "%.3f", (b - a) / 1e9 / 10 * 100 }')

# Latency of pointer moves, alternating between two places inside the window.
geometry=$(xvfb_window_size)
width=${geometry%x*}
height=${geometry#*x}
moves=()
events=()
deliveries=()
for i in $(seq 11); do
  x=$(( (i % 2 == 0) ? width / 3 : width * 2 / 3 ))
  y=$(( height / 2 + i ))
  sleep 0.2
  start=$(now_ns)
  timeout 10 xdotool mousemove --window "$XVFB_WINDOW" "$x" "$y"
  shown=$(present_after "$start") || continue
  moves+=("$(ms_between "$start" "$shown")")
  taken=$(input_after "$start")
  if [ -n "$taken" ]; then
    events+=("$(ms_between "$taken" "$shown")")
    deliveries+=("$(ms_between "$start" "$taken")")
  fi
done
move_ms=$(printf '%s\n' "${moves[@]}" | median)

# The same from one persistent X client (tests/xvfb/warp_pointer): no tool start-up in
# the figure, only the X server, the program and its frame.
warps=()
warper="$(dirname "$1")/warp_pointer"
if [ -x "$warper" ]; then
  while read -r start; do
    shown=$(present_after "$start") || continue
    warps+=("$(ms_between "$start" "$shown")")
  done < <(timeout 30 "$warper" "$XVFB_WINDOW" 21 150)
fi
warp_ms=$(printf '%s\n' "${warps[@]}" | median)
move_event_ms=$(printf '%s\n' "${events[@]}" | median)
delivery_ms=$(printf '%s\n' "${deliveries[@]}" | median)

click_line=
if [ "$(basename "$1")" = glyph_probe ]; then
  clicks=()
  for i in $(seq 11); do
    sleep 0.2
    start=$(now_ns)
    timeout 10 xdotool click 1
    shown=$(present_after "$start") || continue
    clicks+=("$(ms_between "$start" "$shown")")
  done
  click_line="click to pixels:         $(printf '%s\n' "${clicks[@]}" | median) ms (median of ${#clicks[@]})"
fi

peak_kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$XVFB_PID/status")
threads=$(awk '/^Threads:/ { print $2 }' "/proc/$XVFB_PID/status")
peak_mib=$(awk -v k="$peak_kib" 'BEGIN { printf "%.1f", k / 1024 }')

echo "program:                 $*"
echo "window:                  $geometry on ${XVFB_SCREEN:-1280x1024x24}"
echo "first picture:           $first_ms ms (median of 5: ${firsts[*]})   target < 60"
echo "idle CPU over 10 s:      $idle_fine % of a core (from ticks: $idle %)   target < 0.5"
echo "peak RSS:                $peak_mib MiB ($threads threads)   target < 20"
if [ ${#moves[@]} -eq 0 ]; then
  echo "move to pixels:          no change seen (is the pointer shown? see MEASURE_KEYS)"
else
  echo "move to pixels:          $move_ms ms (median of ${#moves[@]}, xdotool start included)"
  echo "  xdotool start to event taken: $delivery_ms ms"
  echo "  event taken to pixels:        $move_event_ms ms"
fi
if [ ${#warps[@]} -gt 0 ]; then
  echo "move to pixels, one client:     $warp_ms ms (median of ${#warps[@]})   target < 5"
fi
if [ -n "$click_line" ]; then echo "$click_line"; fi
exit 0
