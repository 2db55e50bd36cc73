# At scale 2 and at a fitted size every driver position can be reached from the window: varnimo (range 0..640
# by 0..480) reads X 320 and Y 240 in the middle of its window, values that mapping
# through screen pixels skipped, and the two ends stay in reach.
# Usage: bash pointer_reach_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.sh"

xvfb_start
xvfb_launch "$BINDIR/varnimo" --scale 2
xvfb_find_window
xvfb_wait_pixel 640 700 '#FF5555'

# The read-out: row 14 from column 4, Y counted up from the bottom (480 - driver Y).
while read -r x y want <&3; do
  xvfb_move "$x" "$y"
  xvfb_wait_text "$BINDIR" 2 14 4 "$want"
done 3<<'POSITIONS'
638 478 X: 319  Y: 241
640 480 X: 320  Y: 240
642 482 X: 321  Y: 239
0 0 X:   0  Y: 480
1 1 X:   1  Y: 479
1279 959 X: 640  Y:   0
1278 958 X: 639  Y:   1
POSITIONS

# At a fitted size, 1000x750 (1.5625 times), the same: the middle reads 320,240 and both
# corners the range's ends. The read-out is read from the picture taken back at each
# picture pixel's centre.
timeout 10 xdotool windowsize --sync "$XVFB_WINDOW" 1000 750 || xvfb_fail "cannot resize"
[ "$(xvfb_window_size)" = "1000x750" ] || xvfb_fail "the window is $(xvfb_window_size), not 1000x750"
fitted_text() {
  xvfb_capture "$XVFB_TMP/fitted.png"
  xvfb_picture "$BINDIR" "$XVFB_TMP/fitted.png" 0 0 1000 750 "$XVFB_TMP/fitted_picture.png"
  "$BINDIR/window_text" "$XVFB_TMP/fitted_picture.png" 1 0 0 14 4 "${#1}"
}
while read -r x y want <&3; do
  xvfb_move "$x" "$y"
  for i in $(seq 50); do
    [ "$(fitted_text "$want")" = "$want" ] && break
    sleep 0.1
  done
  seen=$(fitted_text "$want")
  [ "$seen" = "$want" ] || xvfb_fail "at $x,$y of the fitted window the read-out is '$seen', not '$want'"
done 3<<'POSITIONS'
500 375 X: 320  Y: 240
0 0 X:   0  Y: 480
1 1 X:   1  Y: 479
999 749 X: 640  Y:   0
998 748 X: 639  Y:   1
POSITIONS

timeout 10 xdotool key Escape
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 0 ] || xvfb_fail "exit status $XVFB_STATUS, expected 0"
echo "pointer_reach_xvfb: ok"
