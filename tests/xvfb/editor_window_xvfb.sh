# The editor's window under rough handling: resized larger (whole scales only with
# --whole-scale, black bars), smaller
# than the picture and back, with the same picture each time and clicks mapped through the
# bars; unmapped and mapped again (minimised and restored) with the picture back; a button
# held while the focus goes to another window, and while the window is unmapped so that
# the release goes elsewhere: afterwards the cells stop toggling.
# Usage: bash editor_window_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
# Room for the enlarged window and the other one beside it: a window's picture is read
# back only where it is on the screen.
export XVFB_SCREEN=2048x1200x24
source "$(dirname "$0")/xvfb_lib.sh"

# Screen pixels at scale 1: the bottom-left grid cell's centre (world 110, 110) and a cell
# of row 8 (world 290, 270), whose word the table shows at text row 15, column 60.
CELL_A="110 369"
CELL_B="290 210"
GREEN='#00AA00'

xvfb_start
cd "$XVFB_TMP"

# A second client first: a window to give the focus to, moved out of the editor's way.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$BINDIR/glyph_probe" --scale 1 2>"$XVFB_TMP/other.log" &
OTHER_PID=$!
OTHER=$(timeout 20 xdotool search --sync --onlyvisible --pid "$OTHER_PID" 2>/dev/null | head -n 1) || true
[ -n "$OTHER" ] || xvfb_fail "the second window did not appear"
timeout 10 xdotool windowmove --sync "$OTHER" 1400 0 || xvfb_fail "cannot move the second window"
other_cleanup() { kill "$OTHER_PID" 2>/dev/null || true; wait "$OTHER_PID" 2>/dev/null || true; xvfb_cleanup; }
trap other_cleanup EXIT

xvfb_launch "$BINDIR/glyphwrangler" --scale 1 --whole-scale
xvfb_find_window
timeout 10 xdotool windowmove --sync "$XVFB_WINDOW" 0 0 || xvfb_fail "cannot move the window"
xvfb_key Return
xvfb_move 630 10
xvfb_wait_pixel $CELL_A "$GREEN"
xvfb_capture "$XVFB_TMP/scale1.png"

resize() {
  timeout 10 xdotool windowsize --sync "$XVFB_WINDOW" "$1" "$2" || xvfb_fail "cannot resize to $1x$2"
  [ "$(xvfb_window_size)" = "$1x$2" ] || xvfb_fail "the window is $(xvfb_window_size), not $1x$2"
  sleep 0.5
}
# Differing pixels between two images of one size.
differ() { "$XVFB_CONVERT" "$1" "$2" -compose difference -composite -threshold 0 -format '%[fx:mean*w*h]' info:; }
# The largest channel value in a rectangle WxH+X+Y of an image (0: all black).
brightest() { "$XVFB_CONVERT" "$1" -crop "$2" +repage -format '%[max]' info:; }

# Larger: scale 2, the 1280x960 picture centred at (60, 20) with black bars around it.
resize 1400 1000
xvfb_wait_pixel 280 758 "$GREEN"
xvfb_capture "$XVFB_TMP/big.png"
"$XVFB_CONVERT" "$XVFB_TMP/big.png" -crop 1280x960+60+20 +repage -sample 640x480 "$XVFB_TMP/big_down.png"
[ "$(differ "$XVFB_TMP/scale1.png" "$XVFB_TMP/big_down.png")" = 0 ] ||
  xvfb_fail "the picture at scale 2 is not the picture at scale 1"
for bar in 60x1000+0+0 60x1000+1340+0 1400x20+0+0 1400x20+0+980; do
  [ "$(brightest "$XVFB_TMP/big.png" "$bar")" = 0 ] || xvfb_fail "the bar $bar is not black"
done
# Every picture pixel is two by two: pixel column 110 covers window columns 280 and 281.
[ "$(xvfb_pixel "$XVFB_TMP/big.png" 280 758)" = "$GREEN" ] || xvfb_fail "cell A is not at 280,758"

# Smaller than the picture: scaled down to 500x375, centred 12 rows down.
resize 500 400
xvfb_wait_pixel 86 300 "$GREEN"
xvfb_capture "$XVFB_TMP/small.png"
[ "$(brightest "$XVFB_TMP/small.png" 500x12+0+0)" = 0 ] || xvfb_fail "the top bar is not black"
[ "$(brightest "$XVFB_TMP/small.png" 500x12+0+388)" = 0 ] || xvfb_fail "the bottom bar is not black"
[ "$(xvfb_pixel "$XVFB_TMP/small.png" 86 300)" = "$GREEN" ] || xvfb_fail "cell A is not near 86,300"

# Back to its own size: the very same picture.
resize 640 480
xvfb_wait_pixel $CELL_A "$GREEN"
xvfb_capture "$XVFB_TMP/again.png"
[ "$(differ "$XVFB_TMP/scale1.png" "$XVFB_TMP/again.png")" = 0 ] ||
  xvfb_fail "back at 640x480 the picture differs"

# A click at scale 2 lands on the cell under the pointer, through the bars.
resize 1400 1000
xvfb_move 280 758
sleep 0.3
xvfb_click 1
xvfb_move 1390 10
xvfb_wait_pixel 280 758 '#000000'
resize 640 480
xvfb_wait_pixel $CELL_A '#000000'
xvfb_move 630 10
sleep 0.3
xvfb_capture "$XVFB_TMP/clicked.png"

# Minimised and restored: unmapped (no window manager here to iconify it) and mapped again.
# The server keeps nothing of an unmapped window; the program must draw it all again.
timeout 10 xdotool windowunmap --sync "$XVFB_WINDOW" || xvfb_fail "cannot unmap the window"
sleep 0.5
kill -0 "$XVFB_PID" 2>/dev/null || xvfb_fail "the program ended when its window was unmapped"
timeout 10 xdotool windowmap --sync "$XVFB_WINDOW" || xvfb_fail "cannot map the window"
xvfb_wait_pixel $CELL_A '#000000'
sleep 0.3
xvfb_capture "$XVFB_TMP/restored.png"
[ "$(differ "$XVFB_TMP/clicked.png" "$XVFB_TMP/restored.png")" = 0 ] ||
  xvfb_fail "the restored window does not show the picture"
timeout 10 xdotool windowfocus --sync "$XVFB_WINDOW" || xvfb_fail "cannot focus the window"
# Still taking input: the edit cursor one cell right, its screen bit set with S.
xvfb_key Right s
xvfb_wait_pixel 124 369 '#000000'
xvfb_wait_pixel $CELL_A '#000000'


# The table's word for row 8, read several times over a second: prints them.
row8_words() {
  local i
  for i in $(seq 12); do
    printf '%s ' "$(xvfb_text "$BINDIR" 1 15 60 4)"
    sleep 0.08
  done
}
# More than one word among those read: the cell toggled meanwhile.
held_toggles() { [ "$(echo "$1" | tr ' ' '\n' | grep . | sort -u | wc -l)" -gt 1 ]; }
steady() {
  local words
  words=$(row8_words)
  ! held_toggles "$words" || xvfb_fail "$1: the cell keeps toggling with no button held: $words"
}

# Held while the focus goes to the other window and comes back; let go meanwhile.
xvfb_move $CELL_B
sleep 0.3
timeout 10 xdotool mousedown 1 || xvfb_fail "xdotool mousedown"
words=$(row8_words)
held_toggles "$words" || xvfb_fail "a held button does not toggle the cell: $words"
timeout 10 xdotool windowfocus --sync "$OTHER" || xvfb_fail "cannot focus the other window"
sleep 0.3
timeout 10 xdotool mouseup 1 || xvfb_fail "xdotool mouseup"
timeout 10 xdotool windowfocus --sync "$XVFB_WINDOW" || xvfb_fail "cannot focus the window again"
sleep 0.3
steady "after a release with the focus elsewhere"

# Held while the window goes away: the release then reaches another window, never this one.
timeout 10 xdotool mousedown 1 || xvfb_fail "xdotool mousedown"
sleep 0.5
timeout 10 xdotool windowunmap --sync "$XVFB_WINDOW" || xvfb_fail "cannot unmap the window"
timeout 10 xdotool mouseup 1 || xvfb_fail "xdotool mouseup"
timeout 10 xdotool windowmap --sync "$XVFB_WINDOW" || xvfb_fail "cannot map the window"
timeout 10 xdotool windowfocus --sync "$XVFB_WINDOW" || xvfb_fail "cannot focus the window again"
sleep 0.3
steady "after a release while the window was unmapped"
# And a click still toggles the cell once.
before=$(xvfb_text "$BINDIR" 1 15 60 4)
xvfb_click 1
sleep 0.5
after=$(xvfb_text "$BINDIR" 1 15 60 4)
[ "$before" != "$after" ] || xvfb_fail "a click after all that does nothing: $before"
steady "after a click"

kill -0 "$XVFB_PID" 2>/dev/null || xvfb_fail "the program ended"
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 0 ] || xvfb_fail "exit status $XVFB_STATUS after closing"
echo "editor_window_xvfb: ok"
