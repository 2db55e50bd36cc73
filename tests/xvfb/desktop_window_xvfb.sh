# The window on a 2560x1440 screen under a window manager: its first size is the largest
# 4:3 one that fits the screen with the title bar, it never shrinks below 640x480, a
# --scale that does not fit is taken with one line of warning and its title bar on the
# screen, its icon is the installed
# 64x64 icon pixel for pixel, and its title names the program and its folder.
# Usage: bash desktop_window_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
export XVFB_SCREEN=2560x1440x24
source "$(dirname "$0")/xvfb_lib.sh"

export XVFB_NORESET=1  # openbox must find the server as it left it
xvfb_start
xvfb_window_manager
export HOME="$XVFB_TMP/home"
mkdir -p "$HOME/pointers"
cd "$HOME/pointers"

xvfb_launch "$BINDIR/glyphwrangler"
xvfb_find_window
# The largest 4:3 size with the frame inside: 1440 rows less the frame's, in steps of 3.
read -r left right top bottom <<<"$(xvfb_frame_extents)"
[ "$top" -gt 0 ] || xvfb_fail "no title bar: the frame is $left $right $top $bottom"
step=$(( (1440 - top - bottom) / 3 ))
width=$((4 * step)) height=$((3 * step))
[ "$(xvfb_window_size)" = "${width}x${height}" ] ||
  xvfb_fail "the first size is $(xvfb_window_size), not ${width}x${height}"
# The whole frame, title bar included, is on the screen.
on_screen() {
  local x y
  x=$(xwininfo -id "$XVFB_WINDOW" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$XVFB_WINDOW" | sed -n 's/.*Absolute upper-left Y: *//p')
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + $1 + right)) -le 2560 ] &&
    [ $((y + $2 + bottom)) -le 1440 ]
}
on_screen "$width" "$height" || xvfb_fail "the frame with $left $right $top $bottom leaves the screen"

# The title: the program and its working folder, the home folder as ~.
xvfb_property _NET_WM_NAME | grep -qF '"glyphwrangler - ~/pointers"' ||
  xvfb_fail "the title is $(xvfb_property _NET_WM_NAME)"

# The icon: 64x64, the installed icon's pixels as ARGB numbers.
icon=$BINDIR/../packaging/icons/hicolor/64x64/apps/glyphwrangler.png
[ -f "$icon" ] || xvfb_fail "no built icon at $icon"
xvfb_property _NET_WM_ICON 32c | sed 's/.*= *//' | tr -d ' ' | tr ',' '\n' >"$XVFB_TMP/window_icon.txt"
{
  echo 64
  echo 64
  "$XVFB_CONVERT" "$icon" -depth 8 txt:- | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\4 \1 \2 \3/p' |
    awk '{ if ($1 == 0) print 0; else printf "%.0f\n", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
} >"$XVFB_TMP/installed_icon.txt"
[ "$(wc -l <"$XVFB_TMP/installed_icon.txt")" = $((2 + 64 * 64)) ] || xvfb_fail "cannot read the built icon"
cmp -s "$XVFB_TMP/window_icon.txt" "$XVFB_TMP/installed_icon.txt" ||
  xvfb_fail "the window's icon is not the installed one: $(head -c 120 "$XVFB_TMP/window_icon.txt" | tr '\n' ' ')"
# And it is a picture: opaque black and white and transparent pixels.
for value in 0 4278190080 4294967295; do
  grep -qx "$value" "$XVFB_TMP/window_icon.txt" || xvfb_fail "the icon has no pixel $value"
done

# Never below one whole scale: the window manager holds it at 640x480.
xvfb_property WM_NORMAL_HINTS | grep -q "minimum size: 640 by 480" || xvfb_fail "no minimum size"
timeout 10 xdotool windowsize "$XVFB_WINDOW" 400 300 || xvfb_fail "cannot ask for a resize"
sleep 0.5
[ "$(xvfb_window_size)" = "640x480" ] || xvfb_fail "asked for 400x300 the window is $(xvfb_window_size)"
# The picture is the whole window at 1x: the title panel's text is readable.
xvfb_key Return
xvfb_move 630 10
xvfb_wait_pixel 110 369 '#00AA00'
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
! grep -q -- "--scale" "$XVFB_TMP/program.log" || xvfb_fail "a warning with no --scale: $(cat "$XVFB_TMP/program.log")"

# A scale the screen has no room for is taken, with one line saying so.
xvfb_launch "$BINDIR/glyph_probe" --scale 3
xvfb_find_window
[ "$(xvfb_window_size)" = "1920x1440" ] || xvfb_fail "--scale 3 gave $(xvfb_window_size)"
sleep 0.3
# (Read while it runs: only the start has written anything yet.)
[ "$(wc -l <"$XVFB_TMP/program.log")" = 1 ] && grep -q -- "--scale 3" "$XVFB_TMP/program.log" ||
  xvfb_fail "no one-line warning for --scale 3"
# Placed at the top left, its title bar on the screen to move it by.
y=$(xwininfo -id "$XVFB_WINDOW" | sed -n 's/.*Absolute upper-left Y: *//p')
[ "$y" -ge "$top" ] || xvfb_fail "--scale 3: the window at y $y puts the title bar above the screen"
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
# One that fits says nothing.
xvfb_launch "$BINDIR/glyph_probe" --scale 2
xvfb_find_window
[ "$(xvfb_window_size)" = "1280x960" ] || xvfb_fail "--scale 2 gave $(xvfb_window_size)"
sleep 0.3
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
! grep -q -- "--scale" "$XVFB_TMP/program.log" || xvfb_fail "--scale 2 warned: $(cat "$XVFB_TMP/program.log")"
echo "desktop_window_xvfb: ok"
