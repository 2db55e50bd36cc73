# The platform in a real window: the probe's picture is read back, and a key, a pointer
# move and clicks reach the program and change what the window shows.
# Usage: bash platform_xvfb.sh BINDIR
BINDIR=$1
source "$(dirname "$0")/xvfb_lib.sh"

xvfb_start
xvfb_launch "$BINDIR/glyph_probe"
xvfb_find_window

# The largest whole scale that fits 1280x1024 is 2.
[ "$(xvfb_window_size)" = "1280x960" ] || xvfb_fail "window is $(xvfb_window_size), expected 1280x960"

# The known picture: blue background, red top-left and yellow bottom-right markers.
xvfb_wait_pixel 100 600 '#0000AA'
xvfb_wait_pixel 0 0 '#AA0000'
xvfb_wait_pixel 31 31 '#AA0000'
xvfb_wait_pixel 32 32 '#0000AA'
xvfb_wait_pixel 1279 959 '#FFFF55'
xvfb_wait_pixel 1248 928 '#FFFF55'
xvfb_wait_pixel 1247 927 '#0000AA'

# Keys: a character, a shifted one (from text input), and extended keys as DOS codes.
xvfb_key g
xvfb_wait_pixel 1180 60 '#55FF55'
xvfb_key shift+a
xvfb_wait_pixel 1180 60 '#FFFF55'
xvfb_key F1
xvfb_wait_pixel 1180 60 '#55FFFF'
xvfb_key ctrl+Home
xvfb_wait_pixel 1180 60 '#FF55FF'

# Every key's DOS code, read back from the probe's text in the window: character, scan.
# (F11, Alt+Enter and Ctrl+F5 are the window's own keys: desktop_keys_xvfb.sh.)
while read -r name ascii scan <&3; do
  xvfb_key "$name"
  xvfb_wait_text "$BINDIR" 2 2 2 "$(printf 'KEY %3d %3d' "$ascii" "$scan")"
done 3<<'KEYS'
g 103 0
shift+a 65 0
space 32 0
Return 13 0
KP_Enter 13 0
BackSpace 8 0
Tab 9 0
shift+Tab 0 15
ctrl+a 1 0
Up 0 72
Down 0 80
Left 0 75
Right 0 77
Home 0 71
End 0 79
Prior 0 73
Next 0 81
Insert 0 82
Delete 0 83
F1 0 59
F10 0 68
F5 0 63
F12 0 134
shift+F1 0 84
ctrl+Home 0 119
ctrl+End 0 117
ctrl+Prior 0 132
ctrl+Next 0 118
ctrl+Left 0 115
KP_Home 0 71
alt+n 0 49
alt+m 0 50
alt+1 0 120
odiaeresis 148 0
KEYS

# The pointer: a 16x16 white square (32x32 window pixels) with its hot spot at the
# mouse position, window pixel 400,300 = screen pixel 200,150.
xvfb_move 400 300
xvfb_wait_pixel 401 301 '#FFFFFF'
xvfb_wait_pixel 431 331 '#FFFFFF'
xvfb_wait_pixel 432 332 '#0000AA'
xvfb_wait_pixel 399 299 '#0000AA'
xvfb_wait_text "$BINDIR" 2 3 2 "X 200 Y 150 B 0"
xvfb_move 700 500
xvfb_wait_pixel 720 520 '#FFFFFF'
xvfb_wait_pixel 401 301 '#0000AA'

# Clicks: the left button paints the click box light green, the right one light red.
xvfb_click 1
xvfb_wait_pixel 1180 140 '#55FF55'
xvfb_wait_pixel 1180 180 '#FFFFFF'
xvfb_click 3
xvfb_wait_pixel 1180 140 '#FF5555'
# A quick click, press and release in one go, is still seen.
timeout 10 xdotool click 1 || xvfb_fail "xdotool click"
xvfb_wait_pixel 1180 180 '#FFFFFF'
xvfb_wait_pixel 1180 140 '#55FF55'

# 'q' ends the probe with its own status.
xvfb_key q
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 3 ] || xvfb_fail "exit status $XVFB_STATUS, expected 3"
echo "platform_xvfb: ok"

# A second run: a resized window shows the picture as large as fits at 4:3, sharp, with
# black bars, and the pointer is mapped back through the bars.
xvfb_launch "$BINDIR/glyph_probe" --scale 1
xvfb_find_window
[ "$(xvfb_window_size)" = "640x480" ] || xvfb_fail "--scale 1 gave $(xvfb_window_size)"
timeout 10 xdotool windowsize --sync "$XVFB_WINDOW" 800 700 || xvfb_fail "cannot resize"
# The picture at 1.25 times, 800x600 at 0,50, black bars above and below: the 16x16
# corners are 20x20.
xvfb_wait_pixel 0 50 '#AA0000'
xvfb_wait_pixel 18 68 '#AA0000'
xvfb_wait_pixel 21 71 '#0000AA'
xvfb_wait_pixel 400 49 '#000000'
xvfb_wait_pixel 799 649 '#FFFF55'
xvfb_wait_pixel 781 631 '#FFFF55'
xvfb_wait_pixel 400 650 '#000000'
# The pointer at window 280,260 is picture pixel 224,168: its 16x16 square at 280..299.
xvfb_move 280 260
xvfb_wait_pixel 281 261 '#FFFFFF'
xvfb_wait_pixel 298 278 '#FFFFFF'
xvfb_wait_pixel 300 280 '#0000AA'
# A beep with the dummy sound driver changes nothing else.
xvfb_key b
xvfb_wait_pixel 740 90 '#AAAAAA'
xvfb_key g
xvfb_wait_pixel 740 90 '#55FF55'
# A window smaller than the picture shows all of it, scaled down.
timeout 10 xdotool windowsize --sync "$XVFB_WINDOW" 320 240 || xvfb_fail "cannot resize"
xvfb_wait_pixel 2 2 '#AA0000'
xvfb_wait_pixel 160 200 '#0000AA'
xvfb_wait_pixel 318 238 '#FFFF55'
# Closing the window ends the program at once with status 0.
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
[ "$XVFB_STATUS" = 0 ] || xvfb_fail "closing the window gave status $XVFB_STATUS, expected 0"
echo "platform_xvfb: resize and close ok"
