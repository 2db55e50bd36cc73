# Shared helpers for the real-window tests. Source it from a *_xvfb.sh script:
#
#   source "$(dirname "$0")/xvfb_lib.sh"
#   xvfb_start                       # own Xvfb on a free display; cleaned up on exit
#   xvfb_window_manager              # openbox on that display (after XVFB_NORESET=1 and xvfb_start), with
#                                    # its own home; waits until it manages windows
#   xvfb_launch "$BINDIR/prog" ARGS  # the program in its SDL window; sets XVFB_PID
#   xvfb_find_window                 # waits for its visible window; sets XVFB_WINDOW
#   xvfb_key KEY...                  # xdotool key names: g shift+a F1 ctrl+Home Escape
#                                    # (a key that ends the program is no failure)
#   xvfb_type TEXT                   # types text into the window
#   xvfb_answer TEXT...              # types each text and ENTER after it (a dialog's
#                                    # answers, one a prompt)
#   xvfb_move X Y                    # pointer to window pixel X,Y
#   xvfb_click [BUTTON]              # press and release (1 left, 2 middle, 3 right) with a
#                                    # pause between, so a polling program sees the press
#   xvfb_capture FILE                # what the window shows now, as PNG
#   xvfb_pixel FILE X Y              # prints the colour of a pixel as #RRGGBB
#   xvfb_wait_pixel X Y '#RRGGBB' [SECONDS]
#                                    # waits until the window shows that colour there;
#                                    # fails with the last colour seen
#   xvfb_text BINDIR SCALE ROW COLUMN LENGTH [ORIGIN_X ORIGIN_Y [TOP_PX]]
#                                    # prints the text in the window's cells (rows and
#                                    # columns from 1), read by matching glyphs; the
#                                    # screen is at ORIGIN (default 0 0) at SCALE; TOP_PX
#                                    # 40 for the text screen inside its border
#   xvfb_wait_text BINDIR SCALE ROW COLUMN TEXT [SECONDS]
#                                    # waits until the window shows TEXT there
#   xvfb_window_size                 # prints WIDTHxHEIGHT of the window
#   xvfb_window_size_is WxH          # whether the window has that size now
#   xvfb_until TRIES COMMAND...      # runs COMMAND every 0.1 s until it succeeds, TRIES
#                                    # times, then once more; its last status
#   xvfb_frame_extents               # prints the window manager's frame around the window:
#                                    # LEFT RIGHT TOP BOTTOM (0 0 0 0 with no manager)
#   xvfb_property NAME [FORMAT]      # prints the window's X property NAME as xprop does
#   xvfb_close_window BINDIR         # asks the window to close, as a close button does
#   xvfb_wait_exit [SECONDS]         # waits for the program to end; prints its status
#                                    # and sets XVFB_STATUS. Call it in this shell, not
#                                    # in $(...): a subshell cannot collect the status.
#   xvfb_fail MESSAGE                # prints the message and the program's log, exits 1
#   xvfb_picture BINDIR WINDOW.png X Y W H OUT.png
#                                    # the 640x480 picture read back from a window showing
#                                    # it at WxH from X,Y; fails when the scaling is not sharp
#
# Every wait has a timeout; no display number is fixed. The program runs with
# SDL_VIDEODRIVER=x11 so that it cannot fall back to a driver that shows nothing, and
# with SDL_AUDIODRIVER=dummy (XVFB_AUDIODRIVER= with an empty value leaves it unset, so
# that SDL looks for a real sound device). Its stderr goes to $XVFB_TMP/program.log.
# Environment: XVFB_SCREEN (default 1280x1024x24) sets the screen size. XVFB_NORESET=1
# keeps the server as it is when its last client leaves (-noreset): by default it starts
# afresh, which isolates one program from the next (no key left held) but makes a program
# started right after another wait some 25 ms for the server (measurements want that off).
# XVFB_BLACK_ROOT=1 gives the server a black root window (-br) instead of its grey weave.

set -euo pipefail

XVFB_TMP=$(mktemp -d)
XVFB_SERVER_PID=
XVFB_WM_PID=
XVFB_PID=
XVFB_WINDOW=
XVFB_STATUS=
XVFB_IMPORT=/usr/bin/import
XVFB_CONVERT=/usr/bin/convert

xvfb_cleanup() {
  if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  if [ -n "$XVFB_WM_PID" ]; then
    kill "$XVFB_WM_PID" 2>/dev/null || true
    wait "$XVFB_WM_PID" 2>/dev/null || true
  fi
  if [ -n "$XVFB_SERVER_PID" ]; then
    kill "$XVFB_SERVER_PID" 2>/dev/null || true
    wait "$XVFB_SERVER_PID" 2>/dev/null || true
  fi
  rm -rf "$XVFB_TMP"
}
trap xvfb_cleanup EXIT

# Sanitizer builds: SDL's D-Bus library keeps its connection until exit by design.
printf 'leak:libdbus\n' >"$XVFB_TMP/lsan.supp"
export LSAN_OPTIONS="suppressions=$XVFB_TMP/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

xvfb_fail() {
  echo "FAIL: $*" >&2
  if [ -s "$XVFB_TMP/program.log" ]; then
    echo "--- program log ---" >&2
    tail -n 40 "$XVFB_TMP/program.log" >&2
  fi
  exit 1
}

xvfb_start() {
  command -v Xvfb >/dev/null || xvfb_fail "Xvfb is not installed"
  # Xvfb picks a free display itself and writes its number to the file.
  local reset=()
  [ -n "${XVFB_NORESET:-}" ] && reset=(-noreset)
  [ -n "${XVFB_BLACK_ROOT:-}" ] && reset+=(-br)
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp "${reset[@]}" \
    3>"$XVFB_TMP/display" 2>"$XVFB_TMP/xvfb.log" &
  XVFB_SERVER_PID=$!
  local i
  for i in $(seq 100); do
    [ -s "$XVFB_TMP/display" ] && break
    kill -0 "$XVFB_SERVER_PID" 2>/dev/null || xvfb_fail "Xvfb did not start: $(cat "$XVFB_TMP/xvfb.log")"
    sleep 0.1
  done
  [ -s "$XVFB_TMP/display" ] || xvfb_fail "Xvfb gave no display number"
  export DISPLAY=":$(head -n 1 "$XVFB_TMP/display")"
  for i in $(seq 100); do
    if timeout 5 xdpyinfo >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  xvfb_fail "the X server on $DISPLAY does not answer"
}

xvfb_window_manager() {
  command -v openbox >/dev/null || xvfb_fail "openbox is not installed"
  # A home of its own: no user's configuration, and its cache files stay in the scratch folder.
  mkdir -p "$XVFB_TMP/wm-home"
  # The server must not start afresh when the client that checked it leaves (xvfb_start
  # with XVFB_NORESET=1): a manager that connected in that moment would be refused.
  [ -n "${XVFB_NORESET:-}" ] || xvfb_fail "xvfb_window_manager needs XVFB_NORESET=1 before xvfb_start"
  local i
  HOME="$XVFB_TMP/wm-home" XDG_CONFIG_HOME="$XVFB_TMP/wm-home/.config" openbox --sm-disable \
    >"$XVFB_TMP/wm.log" 2>&1 &
  XVFB_WM_PID=$!
  # It has named itself on the root window once it has taken over the screen.
  for i in $(seq 100); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$XVFB_WM_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$XVFB_WM_PID" 2>/dev/null || XVFB_WM_PID=
  [ -n "$XVFB_WM_PID" ] || xvfb_fail "openbox did not start: $(cat "$XVFB_TMP/wm.log")"
  # It manages windows once its event loop runs: a window mapped before may never be
  # managed. It has, when it answers a request to switch desktops, and switches back.
  local desktop
  for desktop in 1 0; do
    for i in $(seq 100); do
      timeout 5 xdotool set_desktop "$desktop" 2>/dev/null || true
      [ "$(timeout 5 xdotool get_desktop 2>/dev/null)" = "$desktop" ] && break
      sleep 0.1
    done
    [ "$(timeout 5 xdotool get_desktop 2>/dev/null)" = "$desktop" ] ||
      xvfb_fail "openbox does not answer: $(cat "$XVFB_TMP/wm.log")"
  done
}

xvfb_launch() {
  local audio=(SDL_AUDIODRIVER="${XVFB_AUDIODRIVER-dummy}")
  [ -z "${XVFB_AUDIODRIVER-dummy}" ] && audio=(-u SDL_AUDIODRIVER)
  env "${audio[@]}" SDL_VIDEODRIVER=x11 "$@" 2>"$XVFB_TMP/program.log" &
  XVFB_PID=$!
}

xvfb_find_window() {
  XVFB_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --pid "$XVFB_PID" 2>/dev/null |
                head -n 1) || true
  [ -n "$XVFB_WINDOW" ] || xvfb_fail "no visible window of process $XVFB_PID"
  timeout 10 xdotool windowfocus --sync "$XVFB_WINDOW" || xvfb_fail "cannot focus the window"
}

xvfb_key() {
  # A key that ends the program destroys the window before its release is sent; that
  # is no failure, but the key must be let go, or the server keeps repeating it into
  # the next program's window.
  if ! timeout 10 xdotool key --window "$XVFB_WINDOW" --delay 20 "$@" 2>"$XVFB_TMP/xdotool.log"; then
    timeout 10 xdotool keyup "$@" 2>/dev/null || true
    ! kill -0 "$XVFB_PID" 2>/dev/null || grep -q BadWindow "$XVFB_TMP/xdotool.log" ||
      xvfb_fail "xdotool key $*: $(cat "$XVFB_TMP/xdotool.log")"
  fi
}

xvfb_type() {
  timeout 20 xdotool type --window "$XVFB_WINDOW" --delay 20 "$1" || xvfb_fail "xdotool type"
}

xvfb_answer() {
  local text
  for text in "$@"; do
    xvfb_type "$text"
    xvfb_key Return
  done
}

xvfb_move() {
  timeout 10 xdotool mousemove --window "$XVFB_WINDOW" "$1" "$2" || xvfb_fail "xdotool mousemove $*"
}

xvfb_click() {
  local button=${1:-1}
  timeout 10 xdotool mousedown "$button" || xvfb_fail "xdotool mousedown"
  sleep 0.1
  timeout 10 xdotool mouseup "$button" || xvfb_fail "xdotool mouseup"
}

xvfb_capture() {
  timeout 20 "$XVFB_IMPORT" -window "$XVFB_WINDOW" "png:$1" 2>/dev/null ||
    xvfb_fail "cannot read back the window"
}

xvfb_pixel() {
  "$XVFB_CONVERT" "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr 'a-f' 'A-F'
}

xvfb_wait_pixel() {
  local x=$1 y=$2 want=$3 seconds=${4:-10} seen= start=$SECONDS
  want=$(echo "$want" | tr 'a-f' 'A-F')
  while :; do
    xvfb_capture "$XVFB_TMP/wait.png"
    seen=$(xvfb_pixel "$XVFB_TMP/wait.png" "$x" "$y")
    [ "$seen" = "$want" ] && return 0
    [ $((SECONDS - start)) -ge "$seconds" ] && break
    sleep 0.1
  done
  xvfb_fail "pixel $x,$y is $seen, expected $want"
}

xvfb_text() {
  local bindir=$1 scale=$2 row=$3 column=$4 length=$5
  xvfb_capture "$XVFB_TMP/text.png"
  "$bindir/window_text" "$XVFB_TMP/text.png" "$scale" "${6:-0}" "${7:-0}" "$row" "$column" \
    "$length" "${8:-0}"
}

xvfb_wait_text() {
  local bindir=$1 scale=$2 row=$3 column=$4 want=$5 seconds=${6:-10} seen= start=$SECONDS
  while :; do
    seen=$(xvfb_text "$bindir" "$scale" "$row" "$column" "${#want}")
    [ "$seen" = "$want" ] && return 0
    [ $((SECONDS - start)) -ge "$seconds" ] && break
    sleep 0.1
  done
  xvfb_fail "row $row column $column shows '$seen', expected '$want'"
}

xvfb_window_size() {
  timeout 10 xdotool getwindowgeometry "$XVFB_WINDOW" | sed -n 's/.*Geometry: *//p'
}

xvfb_window_size_is() { [ "$(xvfb_window_size)" = "$1" ]; }

xvfb_until() {
  local tries=$1 i
  shift
  for i in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

xvfb_frame_extents() {
  local extents
  extents=$(timeout 10 xprop -id "$XVFB_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  echo "${extents:-0 0 0 0}"
}

xvfb_property() {
  if [ -n "${2:-}" ]; then
    timeout 10 xprop -id "$XVFB_WINDOW" -f "$1" "$2" "$1"
  else
    timeout 10 xprop -id "$XVFB_WINDOW" "$1"
  fi
}

xvfb_close_window() {
  timeout 10 "$1/close_window" "$XVFB_WINDOW" || xvfb_fail "cannot ask the window to close"
}

xvfb_wait_exit() {
  local seconds=${1:-10} i
  for i in $(seq $((seconds * 10))); do
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      XVFB_STATUS=0
      wait "$XVFB_PID" || XVFB_STATUS=$?
      XVFB_PID=
      echo "$XVFB_STATUS"
      return 0
    fi
    sleep 0.1
  done
  xvfb_fail "the program did not end within $seconds s"
}

# xvfb_picture BINDIR WINDOW.png X Y WIDTH HEIGHT OUT.png: the 640x480 picture read back
# from a window that shows it at WIDTHxHEIGHT from X,Y; fails when a pixel breaks the
# sharp scaling (see window_picture.cpp).
xvfb_picture() {
  "$1/window_picture" "${@:2}" 2>"$XVFB_TMP/picture.log" ||
    xvfb_fail "the window's picture: $(cat "$XVFB_TMP/picture.log")"
}
