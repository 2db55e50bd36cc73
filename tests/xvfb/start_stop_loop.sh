# Starts and ends each of the four programs many times in its window, the way a user
# does: by its own key, or by closing the window; and tessaly or varnimo without a mouse
# driver, whose last screen stays until a key or closing. Every run must end with the program's
# own status and write no X error. Run on demand with a large count while the machine is
# loaded; CI runs a short loop.
# Usage: bash start_stop_loop.sh BINDIR [COUNT [LOAD]]
#   COUNT  rounds; each starts and ends every program once, and one without a driver
#          (default 100)
#   LOAD   busy processes to run beside the loop, to load the machine (default 0)
BINDIR=$(cd "$1" && pwd)
COUNT=${2:-100}
LOAD=${3:-0}
source "$(dirname "$0")/xvfb_lib.sh"

load_pids=()
stop_load() {
  local pid
  for pid in "${load_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${load_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  xvfb_cleanup
}
trap stop_load EXIT
for _ in $(seq "$LOAD"); do
  bash -c 'while :; do :; done' &
  load_pids+=($!)
done

xvfb_start
cd "$XVFB_TMP"

runs=0
failures=0
# Keys go through XTest to the focused window, as a user's do: no request names the
# window, so none can fail when the program has closed it.
key() { timeout 10 xdotool key --delay 20 "$@" 2>>"$XVFB_TMP/xdotool.log" || true; }

# Checks one run's end: its status and that it wrote no X error.
check_end() {
  local label=$1 want=$2
  runs=$((runs + 1))
  xvfb_wait_exit 15 >/dev/null
  local problem=
  [ "$XVFB_STATUS" = "$want" ] || problem="status $XVFB_STATUS, expected $want"
  if grep -q -E 'X Error|BadWindow|x11 not available|cannot start|cannot open' "$XVFB_TMP/program.log"; then
    problem="${problem:+$problem; }$(head -n 2 "$XVFB_TMP/program.log" | tr '\n' ' ')"
  fi
  if [ -n "$problem" ]; then
    failures=$((failures + 1))
    echo "round $round: $label: $problem"
  fi
}

# Starts a program at scale 1 and waits for its first picture: PIXEL X Y in colour.
start() {
  xvfb_launch "$BINDIR/$1" --scale 1 "${@:5}"
  XVFB_WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --pid "$XVFB_PID" 2>"$XVFB_TMP/search.log" |
                head -n 1) || true
  [ -n "$XVFB_WINDOW" ] ||
    xvfb_fail "round $round: $1 shows no window (xdotool: $(head -c 300 "$XVFB_TMP/search.log"))"
  timeout 10 xdotool windowfocus --sync "$XVFB_WINDOW" || xvfb_fail "round $round: cannot focus $1"
  xvfb_wait_pixel "$2" "$3" "$4" 15
}

editor_round() {
  start glyphwrangler 320 240 '#00AAAA'
  key Return
  xvfb_wait_text "$BINDIR" 1 3 22 "USE ARROW KEYS TO NAVIGATE" 15
  if [ $((round % 2)) = 0 ]; then
    key Escape
    sleep 0.2
    key space
  else
    xvfb_close_window "$BINDIR"
  fi
  check_end "glyphwrangler" 0
}

demo_round() {
  start "$1" 320 300 '#FF5555'
  xvfb_move 100 100
  if [ $((round % 2)) = 0 ]; then
    key Escape
  else
    xvfb_close_window "$BINDIR"
  fi
  check_end "$1" 0
}

# Without a mouse driver the last screen stays: tessaly's message until a key, varnimo's
# until the window is closed (its status 3).
no_driver_round() {
  xvfb_launch "$BINDIR/$1" --scale 1 --no-mouse-driver
  XVFB_WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --pid "$XVFB_PID" 2>/dev/null | head -n 1) ||
    true
  [ -n "$XVFB_WINDOW" ] || xvfb_fail "round $round: $1 without a driver shows no window"
  timeout 10 xdotool windowfocus --sync "$XVFB_WINDOW" || xvfb_fail "round $round: cannot focus $1"
  local i
  for i in $(seq 150); do
    [ "$(xvfb_text "$BINDIR" 1 "$2" "$3" "${#4}" 0 0 "$5")" = "$4" ] && break
    sleep 0.1
  done
  if [ "$1" = tessaly ]; then key space; else xvfb_close_window "$BINDIR"; fi
  check_end "$1 without a driver" "$6"
}

started=$SECONDS
for round in $(seq "$COUNT"); do
  editor_round
  demo_round tessaly
  demo_round varnimo
  demo_round orbanet
  if [ $((round % 2)) = 0 ]; then
    no_driver_round tessaly 12 30 "Mouse Driver Not Found" 0 0
  else
    no_driver_round varnimo 3 1 " NO MOUSE PRESENT!!! " 40 3
  fi
done
echo "start_stop_loop: $runs runs in $((SECONDS - started)) s beside $LOAD busy processes" \
  "(load average $(cut -d ' ' -f 1-3 /proc/loadavg)): $failures failed"
[ "$failures" = 0 ] || exit 1
