# A program that cannot start for want of a mouse driver keeps its last screen in the
# window until a key, a click or closing the window, says why on standard error too, and
# ends with its own status.
# Usage: bash startup_failure_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.sh"
# Standard error is compared whole: a sanitizer build keeps its list of suppressions to itself.
export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"

xvfb_start
cd "$XVFB_TMP"

# The program must still be running, showing the same, a while after its failure.
still_showing() {
  sleep 1.5
  kill -0 "$XVFB_PID" 2>/dev/null || xvfb_fail "$1 ended without waiting for the user"
}
errors_are() {
  printf "$2" | cmp -s - "$XVFB_TMP/program.log" ||
    xvfb_fail "$1 wrote to standard error: $(od -c "$XVFB_TMP/program.log" | head -n 4)"
}

# The editor: past the title panel, its graphics screen with the message; a key ends it.
xvfb_launch "$BINDIR/glyphwrangler" --scale 1 --no-mouse-driver
xvfb_find_window
sleep 0.5
timeout 10 xdotool key Return
xvfb_wait_text "$BINDIR" 1 12 30 "Mouse Driver Not Found"
still_showing glyphwrangler
xvfb_wait_text "$BINDIR" 1 12 30 "Mouse Driver Not Found" 1
timeout 10 xdotool key space
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 1 ] || xvfb_fail "glyphwrangler: exit status $XVFB_STATUS, expected 1"
errors_are glyphwrangler 'glyphwrangler: Mouse Driver Not Found\n'
echo "startup_failure_xvfb: glyphwrangler ok"

# tessaly with the vector on an IRET: the message on its cleared screen; a click ends it.
xvfb_launch "$BINDIR/tessaly" --scale 2 --iret-mouse-vector
xvfb_find_window
xvfb_wait_text "$BINDIR" 2 12 30 "Mouse Driver Not Found"
still_showing tessaly
xvfb_move 300 300
xvfb_click 1
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 0 ] || xvfb_fail "tessaly: exit status $XVFB_STATUS, expected 0"
errors_are tessaly 'tessaly: Mouse Driver Not Found\n'
echo "startup_failure_xvfb: tessaly ok"

# varnimo: the reset's status and the message on the text screen (40 pixel rows down);
# closing the window ends it with the abnormal end's status 3.
xvfb_launch "$BINDIR/varnimo" --scale 1 --no-mouse-driver
xvfb_find_window
for _ in $(seq 50); do
  [ "$(xvfb_text "$BINDIR" 1 3 1 21 0 0 40)" = " NO MOUSE PRESENT!!! " ] && break
  sleep 0.1
done
[ "$(xvfb_text "$BINDIR" 1 1 1 1 0 0 40)" = "0" ] || xvfb_fail "varnimo: no reset status on the screen"
[ "$(xvfb_text "$BINDIR" 1 3 1 21 0 0 40)" = " NO MOUSE PRESENT!!! " ] ||
  xvfb_fail "varnimo: row 3 shows '$(xvfb_text "$BINDIR" 1 3 1 21 0 0 40)'"
still_showing varnimo
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 3 ] || xvfb_fail "varnimo: exit status $XVFB_STATUS, expected 3"
errors_are varnimo 'Abnormal program termination\r\nvarnimo: NO MOUSE PRESENT!!!\n'
echo "startup_failure_xvfb: varnimo ok"
