#!/usr/bin/env bash
# Ctrl+F5 in a real window, met the way the faults were found: a pictures folder whose
# name holds an escape sequence and U+202E is named on stderr and in the title through
# the one escaping routine, on one line; a planted PROGRAM-9223372036854775807.png is
# passed over instead of pushing the next number past what it can hold; with HOME unset
# the pictures folder is in the password database's home, never at the root.
# Usage: window_screenshots.sh BINDIR WORKDIR
BINDIR=$(cd "$1" && pwd)
work=$2
source "$(dirname "$0")/../xvfb/xvfb_lib.sh"
rm -rf "$work" && mkdir -p "$work" && chmod 755 "$work" && cd "$work"
rlo=$'\xe2\x80\xae'  # U+202E, right-to-left override

xvfb_start
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME
pictures="$work/Pic"$'\e[31m'"${rlo}tures"
shown="$work/Pic\\x1b[31m\\xe2\\x80\\xaetures"
export XDG_PICTURES_DIR=$pictures

xvfb_launch "$BINDIR/glyph_probe" --scale 1
xvfb_find_window
xvfb_key ctrl+F5
xvfb_until 50 test -s "$pictures/glyph_probe-001.png" || xvfb_fail "no glyph_probe-001.png: $(ls -A "$work" | cat -v)"
xvfb_until 50 grep -qF "screenshot saved as $shown/glyph_probe-001.png" "$XVFB_TMP/program.log" ||
  xvfb_fail "stderr does not name the screenshot escaped: $(cat -v "$XVFB_TMP/program.log")"
[ "$(wc -l <"$XVFB_TMP/program.log")" = 1 ] || xvfb_fail "not one line: $(cat -v "$XVFB_TMP/program.log")"
! LC_ALL=C grep -q $'\e' "$XVFB_TMP/program.log" && ! grep -qF "$rlo" "$XVFB_TMP/program.log" ||
  xvfb_fail "the folder's name printed as it is: $(cat -v "$XVFB_TMP/program.log")"
# (xprop doubles each backslash of the title.)
title_names_it() { xvfb_property _NET_WM_NAME | grep -qF "saved as ${shown//\\/\\\\}/glyph_probe-001.png"; }
xvfb_until 30 title_names_it ||
  xvfb_fail "the title does not name the screenshot escaped: $(xvfb_property _NET_WM_NAME | cat -v)"

# The highest number a long holds, planted: the next screenshot is 002 all the same.
: >"$pictures/glyph_probe-9223372036854775807.png"
xvfb_key ctrl+F5
xvfb_until 50 test -s "$pictures/glyph_probe-002.png" ||
  xvfb_fail "the screenshot after the planted number: $(ls -A "$pictures" | cat -v)"
[ "$(ls -A "$pictures" | wc -l)" = 3 ] || xvfb_fail "other files: $(ls -A "$pictures")"
xvfb_key Escape
xvfb_wait_exit 10 >/dev/null

# HOME unset, in another user's run (only root can start one): the password database's
# home, which for nobody is a folder that is not there, so there is no screenshot and
# one line says why; nothing is made at the root.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  nobody_home=$(getent passwd nobody | cut -d: -f6)
  [ -e /Pictures ] && root_pictures=yes || root_pictures=
  xvfb_launch setpriv --reuid=65534 --regid=65534 --clear-groups env -u HOME -u XDG_PICTURES_DIR \
    "$BINDIR/glyph_probe" --scale 1
  xvfb_find_window
  xvfb_key ctrl+F5
  xvfb_until 50 grep -qF "glyph_probe: no screenshot: cannot make the folder $nobody_home/Pictures: " \
    "$XVFB_TMP/program.log" || xvfb_fail "HOME unset: $(cat -v "$XVFB_TMP/program.log")"
  xvfb_key Escape
  xvfb_wait_exit 10 >/dev/null
  [ -n "$root_pictures" ] || [ ! -e /Pictures ] || xvfb_fail "a Pictures folder at the root"
else
  echo "(the HOME-unset case needs root and setpriv: left out)"
fi
echo "window_screenshots: ok"
