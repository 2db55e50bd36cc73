# The editor in a real window: the title panel, the crosshair over the grid and the arrow
# outside it, a cell toggled by a click, a held button toggling on, ESC through the
# closing panel to exit status 0.
# Usage: bash editor_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.sh"

xvfb_start
cd "$XVFB_TMP"
# Scale 1: window pixels are screen pixels.
xvfb_launch "$BINDIR/glyphwrangler" --scale 1
xvfb_find_window

# The text screen sits 40 pixel rows down, inside its border.
title_text() { xvfb_text "$BINDIR" 1 "$1" "$2" "$3" 0 0 40; }
title_shows() { [ "$(title_text "$1" "$2" "${#3}")" = "$3" ]; }
xvfb_until 50 title_shows 17 30 "Press ENTER to continue" || xvfb_fail "no title panel: $(title_text 17 30 23)"
xvfb_key Return
xvfb_wait_text "$BINDIR" 1 3 22 "USE ARROW KEYS TO NAVIGATE"

# Over cell row 8, bit 7 (world 270, 270): the crosshair, white one pixel above its hot
# spot, where the grid is green.
xvfb_move 270 210
xvfb_wait_pixel 270 209 '#FFFFFF'
xvfb_wait_text "$BINDIR" 1 27 18 "BUTTON:  0   X:  270   Y:  270"

# Outside the grid: the arrow with hot spot (5, 0), white at its row 1, column 2.
xvfb_move 600 300
xvfb_wait_pixel 597 301 '#FFFFFF'
xvfb_wait_pixel 270 209 '#00AA00'

# A click toggles the cell's screen bit: black cell, the row's word in the table.
xvfb_move 270 210
xvfb_wait_pixel 270 209 '#FFFFFF'
xvfb_click 1
xvfb_move 600 300
xvfb_wait_pixel 265 205 '#000000'
xvfb_wait_text "$BINDIR" 1 15 60 "FF7F"

# Held on the next cell for about a second: it toggles every 0.2 s, so the table shows
# the word changing while the button stays down.
xvfb_move 290 210
timeout 10 xdotool mousedown 1 || xvfb_fail "xdotool mousedown"
seen=
for i in $(seq 30); do
  seen="$seen $(xvfb_text "$BINDIR" 1 15 60 4)"
  sleep 0.05
done
timeout 10 xdotool mouseup 1 || xvfb_fail "xdotool mouseup"
case "$seen" in
  *FF3F*FF7F*FF3F* | *FF7F*FF3F*FF7F*) ;;
  *) xvfb_fail "a held button did not keep toggling: $seen" ;;
esac

xvfb_key Escape
xvfb_until 30 title_shows 4 28 "***** GLYPHWRANGLER *****" || xvfb_fail "no closing panel"
xvfb_wait_exit 15
[ "$XVFB_STATUS" = 0 ] || xvfb_fail "exit status $XVFB_STATUS"
echo "editor window: ok"
