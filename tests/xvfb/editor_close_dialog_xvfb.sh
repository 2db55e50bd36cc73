# Closing the editor's window in the middle of PUT's panel ends the program at once with
# status 0 and writes nothing: with a file name half typed, and at the form letter with
# both names given. The second run also has the runner's --trace-frames, whose timed
# lines go to stderr (and only with it).
# Usage: bash editor_close_dialog_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.sh"

# Scale 1: the bottom-left grid cell, and a point of the panel's grey (world 112, 310).
CELL_A="110 369"
PANEL="112 170"

xvfb_start

# Starts the editor in an empty directory, past the title panel and into PUT's panel.
open_put() {
  WORK=$(mktemp -d "$XVFB_TMP/scratch.XXXX")
  cd "$WORK"
  xvfb_launch "$BINDIR/glyphwrangler" --scale 1 "$@"
  xvfb_find_window
  xvfb_key Return
  xvfb_move 630 10
  xvfb_wait_pixel $CELL_A '#00AA00'
  xvfb_key p
  xvfb_wait_pixel $PANEL '#555555'
}
# Closes the window; the program must be gone within a second, with status 0 and no file.
close_now() {
  xvfb_close_window "$BINDIR"
  xvfb_wait_exit 1 >/dev/null
  [ "$XVFB_STATUS" = 0 ] || xvfb_fail "$1: exit status $XVFB_STATUS after closing"
  [ -z "$(ls -A "$WORK")" ] || xvfb_fail "$1: files were written: $(ls -A "$WORK")"
}

open_put
xvfb_type arro
sleep 0.3
close_now "closed at the file name"
! grep -q glyph-trace "$XVFB_TMP/program.log" || xvfb_fail "timed lines without --trace-frames"

open_put --trace-frames
xvfb_answer arrow pointer
sleep 0.3
xvfb_wait_pixel $PANEL '#555555'  # still asking
close_now "closed at the form letter"
grep -q '^glyph-trace present [0-9]' "$XVFB_TMP/program.log" || xvfb_fail "no timed frames with --trace-frames"
grep -q '^glyph-trace input [0-9]' "$XVFB_TMP/program.log" || xvfb_fail "no timed input with --trace-frames"
echo "editor_close_dialog_xvfb: ok"
