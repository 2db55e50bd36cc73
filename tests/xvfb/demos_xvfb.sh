# The three demonstration programs in a real window: the painted screen, the read-out
# with the pointer moved to both corners, "1" and "2" hiding and showing the pointer, and
# ESC ending the program. The read-out cells the window shows are compared, pixel for
# pixel, with those of a headless run at the same position (whose text the unit tests
# read back and check).
# Usage: bash demos_xvfb.sh BINDIR
BINDIR=$1
source "$(dirname "$0")/xvfb_lib.sh"

# In a sanitizer build the system's D-Bus library, loaded by SDL, leaks a block at exit;
# that is none of ours and must not turn the exit status into a failure.
printf 'leak:libdbus\n' >"$XVFB_TMP/lsan.supp"
export LSAN_OPTIONS="suppressions=$XVFB_TMP/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Missing-driver endings at process level, no window needed.
errors="$XVFB_TMP/varnimo.err"
status=0
"$BINDIR/varnimo" --headless --no-mouse-driver 2>"$errors" || status=$?
[ "$status" = 3 ] || xvfb_fail "varnimo without a driver: exit status $status, expected 3"
printf 'Abnormal program termination\r\n' | cmp -s - "$errors" ||
  xvfb_fail "varnimo without a driver wrote: $(od -c "$errors" | head -n 3)"
status=0
"$BINDIR/tessaly" --headless --iret-mouse-vector || status=$?
[ "$status" = 0 ] || xvfb_fail "tessaly without a driver: exit status $status, expected 0"

# A headless picture with the pointer at driver position X Y.
reference() {
  local program=$1 x=$2 y=$3 out=$4
  printf 'move %s %s\nwait 100\nshot %s\nkey ESC\n' "$x" "$y" "$out" >"$XVFB_TMP/script.txt"
  "$BINDIR/$program" --script "$XVFB_TMP/script.txt" >/dev/null ||
    xvfb_fail "$program: the headless reference run failed"
}

# The read-out region (screen pixels WIDTHxHEIGHT+LEFT+TOP) of a 640x480 picture, as raw
# RGB bytes. A window picture at scale 2 is sampled down first.
region_bytes() {
  "$XVFB_CONVERT" "$1" -sample 640x480! -crop "$2" +repage -depth 8 "rgb:$3"
}

# Waits until the window's read-out region equals the reference's.
wait_readout() {
  local program=$1 reference_png=$2 region=$3 start=$SECONDS
  region_bytes "$reference_png" "$region" "$XVFB_TMP/want.rgb"
  while :; do
    xvfb_capture "$XVFB_TMP/window.png"
    region_bytes "$XVFB_TMP/window.png" "$region" "$XVFB_TMP/seen.rgb"
    cmp -s "$XVFB_TMP/want.rgb" "$XVFB_TMP/seen.rgb" && return 0
    [ $((SECONDS - start)) -ge 10 ] && break
    sleep 0.1
  done
  xvfb_fail "$program: the read-out in the window differs from the expected one ($region)"
}

check_demo() {
  local program=$1 region=$2
  reference "$program" 0 0 "$XVFB_TMP/top_left.png"
  reference "$program" 640 480 "$XVFB_TMP/range_limit.png"

  xvfb_launch "$BINDIR/$program"
  xvfb_find_window
  [ "$(xvfb_window_size)" = "1280x960" ] ||
    xvfb_fail "$program: window is $(xvfb_window_size), expected 1280x960"

  # Light red inside a white border (window pixels are 2x2 screen pixels).
  xvfb_wait_pixel 0 0 '#FFFFFF'
  xvfb_wait_pixel 1279 959 '#FFFFFF'
  xvfb_wait_pixel 2 2 '#FF5555'
  xvfb_wait_pixel 640 700 '#FF5555'

  # The last window pixel is screen pixel 639, the end of the range: X 640, Y 0.
  xvfb_move 1279 959
  wait_readout "$program" "$XVFB_TMP/range_limit.png" "$region"
  # The top-left corner: X 0, Y 480; the arrow's tip turns the border black there.
  xvfb_move 0 0
  wait_readout "$program" "$XVFB_TMP/top_left.png" "$region"
  xvfb_wait_pixel 2 0 '#000000'
  xvfb_key 1
  xvfb_wait_pixel 2 0 '#FFFFFF'
  xvfb_key 2
  xvfb_wait_pixel 2 0 '#000000'

  # ESC ends the program, which may destroy the window before the key's release is sent
  # (and may still be shutting down when xdotool complains), so only the exit counts.
  timeout 10 xdotool key --window "$XVFB_WINDOW" Escape 2>/dev/null || true
  xvfb_wait_exit 10
  [ "$XVFB_STATUS" = 0 ] || xvfb_fail "$program: exit status $XVFB_STATUS, expected 0"
  echo "demos_xvfb: $program ok"
}

xvfb_start
# tessaly: row 14 from column 2 (the three fields); varnimo: row 14, columns 3 to 30;
# orbanet: row 14, columns 3 to 27 counted from 0.
check_demo tessaly 216x16+8+208
check_demo varnimo 224x16+16+208
check_demo orbanet 200x16+24+224
echo "demos_xvfb: ok"
