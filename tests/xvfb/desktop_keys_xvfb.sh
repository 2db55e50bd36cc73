# The window's own keys under a window manager: F11 and Alt+Enter switch fullscreen on
# and off, the picture sharp at the largest whole scale with black bars, and neither key
# reaches the program: the probe still shows the key before them, and the editor's title
# panel stays up through Alt+Enter (which it would take for ENTER).
# Usage: bash desktop_keys_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.sh"

export XVFB_NORESET=1  # openbox must find the server as it left it
xvfb_start
xvfb_window_manager
cd "$XVFB_TMP"

# The window at 1x on 1280x1024.
xvfb_launch "$BINDIR/glyph_probe" --scale 1
xvfb_find_window
[ "$(xvfb_window_size)" = "640x480" ] || xvfb_fail "the window is $(xvfb_window_size), not 640x480"
# The probe's pointer (a white square) out of the way of the pixels read below.
xvfb_move 300 200
xvfb_key r
xvfb_wait_text "$BINDIR" 1 2 2 "KEY 114   0"

# Fullscreen: 1280x1024 shows the picture at 2x, 32 rows of black above and below.
fullscreen_shown() {
  xvfb_until 50 xvfb_window_size_is 1280x1024 || xvfb_fail "$1: the window is $(xvfb_window_size), not fullscreen"
  xvfb_property _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || xvfb_fail "$1: no fullscreen state"
  xvfb_wait_pixel 0 32 '#AA0000'
  xvfb_capture "$XVFB_TMP/full.png"
  # Each screen pixel is 2x2: the 16x16 red corner ends at 31,63, the yellow one starts at
  # 1248,960 and ends at the picture's last pixel 1279,991.
  local check x y want seen
  for check in "0 31 #000000" "1279 31 #000000" "0 32 #AA0000" "31 63 #AA0000" "32 32 #0000AA" \
    "0 64 #0000AA" "1247 959 #0000AA" "1248 960 #FFFF55" "1279 991 #FFFF55" "0 992 #000000" \
    "1279 1023 #000000"; do
    read -r x y want <<<"$check"
    seen=$(xvfb_pixel "$XVFB_TMP/full.png" "$x" "$y")
    [ "$seen" = "$want" ] || xvfb_fail "$1: pixel $x,$y is $seen, not $want"
  done
  # The key before is still the last the program saw.
  [ "$(xvfb_text "$BINDIR" 2 2 2 11 0 32)" = "KEY 114   0" ] || xvfb_fail "$1 reached the program"
}
windowed_again() {
  xvfb_until 50 xvfb_window_size_is 640x480 ||
    xvfb_fail "$1: the window is $(xvfb_window_size), not 640x480 again"
  ! xvfb_property _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || xvfb_fail "$1: still fullscreen"
  xvfb_wait_pixel 15 15 '#AA0000'
  xvfb_wait_pixel 16 0 '#0000AA'
  sleep 0.3
  [ "$(xvfb_text "$BINDIR" 1 2 2 11)" = "KEY 114   0" ] || xvfb_fail "$1 reached the program"
}

xvfb_key F11
fullscreen_shown F11
xvfb_key F11
windowed_again F11
xvfb_key alt+Return
fullscreen_shown Alt+Enter
xvfb_key alt+Return
windowed_again Alt+Enter
# Fullscreen by one key, back by the other.
xvfb_key F11
fullscreen_shown F11
xvfb_key alt+KP_Enter
windowed_again Alt+Enter

# The keys next to them still go to the program: Enter, F12, Ctrl+F4.
xvfb_key Return
xvfb_wait_text "$BINDIR" 1 2 2 "KEY  13   0"
xvfb_key F12
xvfb_wait_text "$BINDIR" 1 2 2 "KEY   0 134"
xvfb_key Escape
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 0 ] || xvfb_fail "ESC gave exit status $XVFB_STATUS"

# The editor's title panel waits for ENTER: Alt+Enter there only switches fullscreen.
xvfb_launch "$BINDIR/glyphwrangler" --scale 1
xvfb_find_window
sleep 0.5
xvfb_capture "$XVFB_TMP/title.png"
xvfb_key alt+Return
fullscreen_editor() {
  xvfb_until 50 xvfb_window_size_is "$1" || xvfb_fail "the editor's window is $(xvfb_window_size), not $1"
}
fullscreen_editor 1280x1024
xvfb_key alt+Return
fullscreen_editor 640x480
sleep 0.5
xvfb_capture "$XVFB_TMP/title_again.png"
differ() { "$XVFB_CONVERT" "$1" "$2" -compose difference -composite -threshold 0 -format '%[fx:mean*w*h]' info:; }
[ "$(differ "$XVFB_TMP/title.png" "$XVFB_TMP/title_again.png")" = 0 ] ||
  xvfb_fail "the title panel changed: Alt+Enter reached the editor"
# ENTER itself goes on to the editing screen (a green grid cell at world 110, 110).
xvfb_key Return
xvfb_move 630 10
xvfb_wait_pixel 110 369 '#00AA00'
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
echo "desktop_keys_xvfb: ok"
