# Where files go, in a real window under a window manager: Ctrl+F5 saves the 640x480
# screen with the pointer, pixel for pixel what a headless run of the same steps shows,
# in the pictures folder the user-dirs file names, under a new number each time, and says
# so on stderr and for a moment in the title; nothing lands in the working folder. --dir runs the editor in a folder:
# PUT writes there and the title names it.
# Usage: bash desktop_files_xvfb.sh BINDIR
BINDIR=$(cd "$1" && pwd)
source "$(dirname "$0")/xvfb_lib.sh"

export XVFB_NORESET=1  # openbox must find the server as it left it
xvfb_start
xvfb_window_manager
export HOME="$XVFB_TMP/home"
export XDG_CONFIG_HOME="$HOME/.config"
unset XDG_PICTURES_DIR
mkdir -p "$HOME/.config" "$HOME/work" "$HOME/shapes"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$HOME/.config/user-dirs.dirs"
PICTURES="$HOME/Bilder"
cd "$HOME/work"

# The probe: a key and a pointer position, then Ctrl+F5.
xvfb_launch "$BINDIR/glyph_probe" --scale 1
xvfb_find_window
xvfb_key r
xvfb_move 100 200
xvfb_wait_text "$BINDIR" 1 3 2 "X 100 Y 200 B 0"
xvfb_wait_pixel 101 201 '#FFFFFF'
xvfb_key ctrl+F5
# The file is there, and then the line that names it.
for i in $(seq 50); do
  grep -qF "$PICTURES/glyph_probe-001.png" "$XVFB_TMP/program.log" && break
  sleep 0.1
done
[ -s "$PICTURES/glyph_probe-001.png" ] || xvfb_fail "no screenshot in $PICTURES: $(ls -A "$PICTURES" 2>&1)"
grep -qF "$PICTURES/glyph_probe-001.png" "$XVFB_TMP/program.log" || xvfb_fail "stderr does not name the screenshot"
# The title says it too for a moment, then names the program and its folder again.
xvfb_until 30 eval 'xvfb_property _NET_WM_NAME | grep -qF "glyph_probe: screenshot saved as $PICTURES/glyph_probe-001.png"' ||
  xvfb_fail "the title does not name the screenshot: $(xvfb_property _NET_WM_NAME)"
xvfb_until 80 eval 'xvfb_property _NET_WM_NAME | grep -qF "\"glyph_probe - ~/work\""' ||
  xvfb_fail "the title did not come back: $(xvfb_property _NET_WM_NAME)"
# The key went to the window, not to the program.
sleep 0.3
[ "$(xvfb_text "$BINDIR" 1 2 2 11)" = "KEY 114   0" ] || xvfb_fail "Ctrl+F5 reached the program"
xvfb_capture "$XVFB_TMP/window.png"
# A second one takes the next number and leaves the first alone.
cp "$PICTURES/glyph_probe-001.png" "$XVFB_TMP/first.png"
xvfb_key ctrl+F5
xvfb_until 50 test -s "$PICTURES/glyph_probe-002.png" || xvfb_fail "the second screenshot is not glyph_probe-002.png"
cmp -s "$PICTURES/glyph_probe-001.png" "$XVFB_TMP/first.png" || xvfb_fail "the first screenshot was replaced"
xvfb_key Escape
xvfb_wait_exit 10 >/dev/null
[ -z "$(ls -A "$HOME/work")" ] || xvfb_fail "files in the working folder: $(ls -A "$HOME/work")"

# The same steps headless: the screenshot is that picture, and the window showed it too.
cat >"$XVFB_TMP/steps.script" <<'SCRIPT'
key r
wait 100
move 100 200
wait 100
shot headless.png
SCRIPT
(cd "$XVFB_TMP" && "$BINDIR/glyph_probe" --script steps.script) || true
[ -f "$XVFB_TMP/headless.png" ] || xvfb_fail "the headless run made no picture"
differ() { "$XVFB_CONVERT" "$1" "$2" -compose difference -composite -threshold 0 -format '%[fx:mean*w*h]' info:; }
[ "$("$XVFB_CONVERT" "$PICTURES/glyph_probe-001.png" -format '%wx%h' info:)" = "640x480" ] ||
  xvfb_fail "the screenshot is not 640x480"
[ "$(differ "$PICTURES/glyph_probe-001.png" "$XVFB_TMP/headless.png")" = 0 ] ||
  xvfb_fail "the screenshot differs from the headless picture"
[ "$(differ "$PICTURES/glyph_probe-001.png" "$XVFB_TMP/window.png")" = 0 ] ||
  xvfb_fail "the screenshot differs from what the window shows"

# Fullscreen at 2x: the screenshot is still the 640x480 screen, unscaled.
xvfb_launch "$BINDIR/glyph_probe"
xvfb_find_window
xvfb_key r F11
sleep 1
xvfb_key ctrl+F5
for i in $(seq 50); do
  [ -s "$PICTURES/glyph_probe-003.png" ] && break
  sleep 0.1
done
[ "$("$XVFB_CONVERT" "$PICTURES/glyph_probe-003.png" -format '%wx%h' info: 2>/dev/null)" = "640x480" ] ||
  xvfb_fail "the fullscreen screenshot is not the 640x480 screen"
xvfb_key Escape
xvfb_wait_exit 10 >/dev/null

# --dir: the editor saves with PUT into that folder; the title names it.
xvfb_launch "$BINDIR/glyphwrangler" --dir "$HOME/shapes" --scale 1
xvfb_find_window
xvfb_property _NET_WM_NAME | grep -qF '"glyphwrangler - ~/shapes"' ||
  xvfb_fail "the title is $(xvfb_property _NET_WM_NAME)"
xvfb_key Return
xvfb_move 630 10
xvfb_wait_pixel 110 369 '#00AA00'
# PUT asks for a file only once a hot spot is marked.
xvfb_key h p
xvfb_wait_pixel 112 170 '#555555'
xvfb_answer arrow arrow b
xvfb_until 100 test -f "$HOME/shapes/ARROW.BAS" || xvfb_fail "PUT wrote no ARROW.BAS in the --dir folder: $(ls -A "$HOME/shapes")"
[ -z "$(ls -A "$HOME/work")" ] || xvfb_fail "PUT wrote into the folder it was started in: $(ls -A "$HOME/work")"
xvfb_close_window "$BINDIR"
xvfb_wait_exit 10 >/dev/null
echo "desktop_files_xvfb: ok"
