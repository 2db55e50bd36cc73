# The window fills the screen: on a laptop's 1366x768 and on 1920x1080, under a window
# manager, the first window is the largest 4:3 size whose frame fits the screen, and it
# and fullscreen show the picture as large as fits, sharp: read back at each picture
# pixel's centre it is the headless run's picture pixel for pixel, every window pixel no
# pixel edge falls in is exactly its colour, and the bars are black. --whole-scale keeps
# whole scales with wider bars.
# Usage: bash window_fill_xvfb.sh BINDIR (runs itself once for each screen size)
BINDIR=$(cd "$1" && pwd)
if [ -z "${XVFB_SCREEN:-}" ]; then
  for screen in 1366x768x24 1920x1080x24; do
    XVFB_SCREEN=$screen bash "$0" "$BINDIR" || exit 1
  done
  echo "window_fill_xvfb: ok"
  exit 0
fi
source "$(dirname "$0")/xvfb_lib.sh"
IFS=x read -r SCREEN_W SCREEN_H _ <<<"$XVFB_SCREEN"

export XVFB_NORESET=1  # openbox must find the server as it left it
xvfb_start
xvfb_window_manager
export HOME="$XVFB_TMP/home"
mkdir -p "$HOME/work"
cd "$HOME/work"

# The editing screen with the pointer at the driver's last position, headless. The
# pointer is there before ENTER: the editing screen shows its position as it comes.
cat >"$XVFB_TMP/steps.script" <<'SCRIPT'
move 639 479
wait 300
key ENTER
wait 300
shot headless.png
SCRIPT
(cd "$XVFB_TMP" && "$BINDIR/glyphwrangler" --script steps.script >/dev/null 2>&1) || true
[ -f "$XVFB_TMP/headless.png" ] || xvfb_fail "the headless run made no picture"
differ() { "$XVFB_CONVERT" "$1" "$2" -compose difference -composite -threshold 0 -format '%[fx:mean*w*h]' info:; }

# Reads the picture at WxH+X+Y from the window and compares it with the headless one.
same_as_headless() {
  local what=$1 geometry=$2 width height x y
  IFS='x+' read -r width height x y <<<"$geometry"
  sleep 0.5
  xvfb_capture "$XVFB_TMP/window.png"
  xvfb_picture "$BINDIR" "$XVFB_TMP/window.png" "$x" "$y" "$width" "$height" "$XVFB_TMP/picture.png"
  [ "$(differ "$XVFB_TMP/picture.png" "$XVFB_TMP/headless.png")" = 0 ] ||
    xvfb_fail "$what ($geometry on $SCREEN_W x $SCREEN_H): not the headless picture"
}

xvfb_launch "$BINDIR/glyphwrangler"
xvfb_find_window
# The largest 4:3 size (in steps of 4x3) with openbox's frame inside the screen.
read -r left right top bottom <<<"$(xvfb_frame_extents)"
[ "$top" -gt 0 ] || xvfb_fail "no title bar: the frame is $left $right $top $bottom"
step=$(( (SCREEN_W - left - right) / 4 ))
[ $(( (SCREEN_H - top - bottom) / 3 )) -lt "$step" ] && step=$(( (SCREEN_H - top - bottom) / 3 ))
want="$((4 * step))x$((3 * step))"
[ "$(xvfb_window_size)" = "$want" ] || xvfb_fail "the first window is $(xvfb_window_size), not $want"
x=$(xwininfo -id "$XVFB_WINDOW" | sed -n 's/.*Absolute upper-left X: *//p')
y=$(xwininfo -id "$XVFB_WINDOW" | sed -n 's/.*Absolute upper-left Y: *//p')
[ $((y - top)) -ge 0 ] && [ $((y + 3 * step + bottom)) -le "$SCREEN_H" ] ||
  xvfb_fail "the frame at $x,$y leaves the screen"
# The pointer at the picture's last pixel, then ENTER.
xvfb_move $((4 * step - 1)) $((3 * step - 1))
sleep 0.3
xvfb_key Return
same_as_headless "the first window" "${want}+0+0"
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null

# Fullscreen from the start, the pointer at the screen's corner: in the bar beside the
# picture, it stands at the picture's last pixel.
fullscreen_editor() {
  xvfb_launch "$BINDIR/glyphwrangler" "$@"
  xvfb_find_window
  timeout 10 xdotool mousemove $((SCREEN_W - 1)) $((SCREEN_H - 1)) || xvfb_fail "cannot move the pointer"
  xvfb_key F11
  xvfb_until 50 xvfb_window_size_is "${SCREEN_W}x${SCREEN_H}" || xvfb_fail "F11: the window is $(xvfb_window_size)"
  sleep 0.5
  xvfb_key Return
}
fullscreen_editor
case $SCREEN_W in
  1366) picture=1024x768+171+0 ;;   # 1.6 times
  1920) picture=1440x1080+240+0 ;;  # 2.25 times
esac
same_as_headless "fullscreen" "$picture"
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null

# Whole scales only: the largest whole factor, with bars all round.
fullscreen_editor --whole-scale
case $SCREEN_W in
  1366) picture=640x480+363+144 ;;
  1920) picture=1280x960+320+60 ;;
esac
same_as_headless "--whole-scale fullscreen" "$picture"
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
