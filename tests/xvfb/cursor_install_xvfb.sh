#!/usr/bin/env bash
# A theme put in place by `glyphtool theme --install`, found as a user's desktop finds it:
# Debian's own libXcursor with no XCURSOR_PATH (so only the folders it searches by
# itself), under a window manager. A plain X client selects the theme by XCURSOR_THEME,
# a GTK 3 program by GTK's settings file; what the server then shows (XFixes) is read
# back pixel for pixel over each program's window: the crosshair under Qt 5's name
# `cross` too, the arrow, and a freedesktop alias.
set -euo pipefail
BINDIR=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"
client=$BINDIR/cursor_client glyphtool=$BINDIR/glyphtool
[ -x "$client" ] || { echo "no cursor_client (libXcursor or libXfixes missing)"; exit 1; }
cd "$XVFB_TMP"
source "$here/cursor_lib.sh"

# A home of the test's own, as a user has it: no XDG variables, no XCURSOR_PATH.
export HOME=$XVFB_TMP/home
unset XCURSOR_PATH XCURSOR_THEME XCURSOR_SIZE XDG_DATA_HOME XDG_DATA_DIRS XDG_CONFIG_HOME
mkdir -p "$HOME"
"$glyphtool" theme --name GlyphInstall --title "Glyph Install" --install LEFT_PTR.TXT crosshair=CROSS.BAS \
  >install.log 2>&1 || xvfb_fail "glyphtool theme --install: $(cat install.log)"
grep -q "XCURSOR_THEME=GlyphInstall" install.log || xvfb_fail "no advice printed: $(cat install.log)"

export XVFB_NORESET=1
xvfb_start
xvfb_window_manager

# What the server shows (XFixes) with the pointer over a program's window: TITLE (the
# window's), NAME, PICTURE, HOTX, HOTY, then the program.
shown_over() {
  local title=$1 name=$2
  scaled "$3" 48 "$4" "$5" 0 >expected.txt
  shift 5
  "$@" >window.out 2>"$XVFB_TMP/program.log" &
  XVFB_PID=$!
  xvfb_until 100 grep -q ready window.out || xvfb_fail "$title: no window for $name: $(cat window.out)"
  XVFB_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  [ -n "$XVFB_WINDOW" ] || xvfb_fail "$title: the window is not found"
  xvfb_move 200 150
  xvfb_until 50 sh -c '"$1" shown >shown.txt && diff -q expected.txt shown.txt >/dev/null' _ "$client" ||
    xvfb_fail "$title's $name is not our cursor: $(diff expected.txt shown.txt | head -n 20)"
  kill "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

# A plain X client, the theme chosen by XCURSOR_THEME as a user's shell sets it.
for cursor in crosshair:cross:7:7 cross:cross:7:7 tcross:cross:7:7 left_ptr:arrow:1:0; do
  IFS=: read -r name picture hx hy <<<"$cursor"   # cross is Qt 5's name: the X font's cross before
  shown_over cursor_client "$name" "${!picture}" "$hx" "$hy" \
    env XCURSOR_THEME=GlyphInstall XCURSOR_SIZE=48 "$client" window "$name"
done

# A GTK 3 program, the theme chosen where GTK reads it without a settings daemon; the
# system's python3, which python3-gi belongs to.
mkdir -p "$HOME/.config/gtk-3.0"
printf '[Settings]\ngtk-cursor-theme-name=GlyphInstall\ngtk-cursor-theme-size=48\n' \
  >"$HOME/.config/gtk-3.0/settings.ini"
/usr/bin/python3 -c 'import gi; gi.require_version("Gtk", "3.0")' 2>/dev/null ||
  xvfb_fail "python3-gi with GTK 3 is not installed (scripts/bootstrap.sh)"
for cursor in crosshair:cross:7:7 left_ptr:arrow:1:0 default:arrow:1:0; do
  IFS=: read -r name picture hx hy <<<"$cursor"
  shown_over "gtk cursor" "$name" "${!picture}" "$hx" "$hy" \
    env NO_AT_BRIDGE=1 GDK_BACKEND=x11 /usr/bin/python3 "$here/gtk_cursor_window.py" "$name"
done
echo "ok: an installed cursor theme is what X and GTK programs show"
