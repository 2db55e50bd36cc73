# The editor's file commands in a real window: a shape drawn by keys is saved with PUT in
# the BASIC form, the grid is cleared with NEW and the file is read back with GET. The
# file on disk must be byte for byte what the same keys save in a headless run, and the
# window must show the dialog and then the loaded cells.
# Usage: bash editor_files_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.sh"

WORK="$XVFB_TMP/window"
HEADLESS="$XVFB_TMP/headless"
mkdir -p "$WORK" "$HEADLESS"

# The window is 1280x960: two window pixels per screen pixel. The centre of the bottom-left
# grid cell (world 110, 110), a point of the cell right of it off the hot-spot cross's
# diagonals (world 124, 110) and a point of the dialog's grey panel (world 112, 310).
CELL_A="220 738"
CELL_B="248 738"
PANEL="224 340"

xvfb_start
cd "$WORK"
xvfb_launch "$BINDIR/glyphwrangler"
xvfb_find_window

xvfb_key Return
xvfb_move 1270 10
xvfb_wait_pixel $CELL_A '#00AA00'

# Screen bit of the bottom-left cell (black), cursor bit of the next one with the screen
# bit left on (light magenta), the hot spot on it.
xvfb_key s Right c h
xvfb_wait_pixel $CELL_A '#000000'
xvfb_wait_pixel $CELL_B '#FF55FF'

xvfb_key p
xvfb_wait_pixel $PANEL '#555555'
xvfb_answer arrow arrow b
xvfb_until 100 test -f "$WORK/ARROW.BAS" || xvfb_fail "PUT wrote no ARROW.BAS: $(ls "$WORK")"
# After the one-second pause the grid is back.
xvfb_wait_pixel $PANEL '#00AA00' 10

xvfb_key n
xvfb_wait_pixel $CELL_A '#00AA00'
xvfb_wait_pixel $CELL_B '#00AA00'

xvfb_key g
xvfb_wait_pixel $PANEL '#555555'
xvfb_answer arrow b
xvfb_wait_pixel $CELL_A '#000000' 10
xvfb_wait_pixel $CELL_B '#FF55FF'
xvfb_capture "$XVFB_TMP/loaded.png"
[ "$(xvfb_pixel "$XVFB_TMP/loaded.png" $PANEL)" = '#00AA00' ] || xvfb_fail "the dialog is still shown"

xvfb_key Escape
sleep 0.5
xvfb_key Return
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 0 ] || xvfb_fail "exit status $XVFB_STATUS, expected 0"

# The same keys headless.
cat >"$XVFB_TMP/put.script" <<'SCRIPT'
key ENTER
wait 100
key s
key RIGHT
key c
key h
wait 100
key p
wait 100
type arrow
key ENTER
type arrow
key ENTER
type b
key ENTER
wait 2000
key ESC
wait 100
key ENTER
SCRIPT
(cd "$HEADLESS" && "$BINDIR/glyphwrangler" --headless --script "$XVFB_TMP/put.script" >/dev/null 2>&1) || true
[ -f "$HEADLESS/ARROW.BAS" ] || xvfb_fail "the headless run wrote no ARROW.BAS"
cmp "$WORK/ARROW.BAS" "$HEADLESS/ARROW.BAS" || xvfb_fail "the window's ARROW.BAS differs from the headless one"
head -n 1 "$WORK/ARROW.BAS" | grep -q 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' ||
  xvfb_fail "ARROW.BAS lacks the signature"
[ "$(ls "$WORK")" = "ARROW.BAS" ] || xvfb_fail "other files were written: $(ls "$WORK")"
echo "editor_files_xvfb: ok"
