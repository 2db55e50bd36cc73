#!/usr/bin/env bash
# A cursor theme made by glyphtool from the editor's forms, used by a real X server:
# libXcursor finds it through XCURSOR_PATH and XCURSOR_THEME, our client makes a cursor
# of it the root window's, and the server's cursor (XFixes) is read back pixel for
# pixel at 24 and 48, by its own name and by aliases. Every size and frame libXcursor
# loads is checked against the shapes scaled by hand, with hot spots and delays.
set -euo pipefail
BINDIR=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_lib.sh"
client=$BINDIR/cursor_client glyphtool=$BINDIR/glyphtool
[ -x "$client" ] || { echo "no cursor_client (libXcursor or libXfixes missing)"; exit 1; }
cd "$XVFB_TMP"
source "$here/cursor_lib.sh"

"$glyphtool" theme --name GlyphTest --out icons LEFT_PTR.TXT xterm=CROSS.BAS \
  watch=LEFT_PTR.TXT,CROSS.BAS@150 2>theme.log || xvfb_fail "glyphtool theme: $(cat theme.log)"

xvfb_start
export XCURSOR_PATH=$XVFB_TMP/icons XCURSOR_THEME=GlyphTest

for size in 24 48; do
  check_shown xterm "$size" "$cross" 7 7     # a different picture first, so a change is seen
  check_shown left_ptr "$size" "$arrow" 1 0
  check_shown text "$size" "$cross" 7 7      # alias of xterm
  check_shown default "$size" "$arrow" 1 0   # alias of left_ptr
  check_shown top_left_arrow "$size" "$arrow" 1 0
done

# libXcursor loads every size of every file, by name and by alias, with its hot spot.
for size in 24 32 48 64 96; do
  for cursor in left_ptr:arrow:1:0 arrow:arrow:1:0 left_arrow:arrow:1:0 xterm:cross:7:7 ibeam:cross:7:7; do
    IFS=: read -r name picture hx hy <<<"$cursor"
    "$client" library "$name" GlyphTest "$size" > got.txt || xvfb_fail "libXcursor did not load $name at $size"
    { printf 'size %d ' "$size"; scaled "${!picture}" "$size" "$hx" "$hy" 0; } > expected.txt
    diff expected.txt got.txt > diff.txt || xvfb_fail "$name at $size: $(head -n 20 diff.txt)"
  done
done

# The animated watch: all sizes, two frames each in order, 150 ms apiece.
: > expected.txt
for size in 24 32 48 64 96; do
  { printf 'size %d ' "$size"; scaled "$arrow" "$size" 1 0 150
    printf 'size %d ' "$size"; scaled "$cross" "$size" 7 7 150; } >> expected.txt
done
"$client" file icons/GlyphTest/cursors/watch > got.txt || xvfb_fail "libXcursor did not load watch"
diff expected.txt got.txt > diff.txt || xvfb_fail "watch frames: $(head -n 20 diff.txt)"
"$client" library wait GlyphTest 48 | grep '^size' > got.txt
printf '%s\n' 'size 48 48x48 hot 3,0 delay 150' 'size 48 48x48 hot 21,21 delay 150' > expected.txt
diff expected.txt got.txt || xvfb_fail "the alias wait does not load both frames"
echo "ok: cursor theme on a real X server"
