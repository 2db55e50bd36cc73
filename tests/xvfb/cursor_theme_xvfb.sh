#!/usr/bin/env bash
# A cursor theme made by glyphtool from the editor's forms, used by a real X server:
# libXcursor finds it through XCURSOR_PATH and XCURSOR_THEME, our client makes a cursor
# of it the root window's, and the server's cursor (XFixes) is read back pixel for
# pixel at 24 and 48, by its own name and by aliases. Every size and frame libXcursor
# loads is checked against the shapes scaled by hand, with hot spots and delays.
set -euo pipefail
BINDIR=$1
source "$(dirname "$0")/xvfb_lib.sh"
client=$BINDIR/cursor_client glyphtool=$BINDIR/glyphtool
[ -x "$client" ] || { echo "no cursor_client (libXcursor or libXfixes missing)"; exit 1; }
cd "$XVFB_TMP"

# The editor's arrow as a data file, hot spot on its tip (hotcol 2, hotrow 1).
printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'arrow'" '1,2' \
  '&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F' \
  '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
  '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
  '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000' > LEFT_PTR.TXT
arrow='.##............. .#O#............ .#OO#........... .#OOO#.......... .#OOOO#.........
.#OOOOO#........ .#OOOOOO#....... .#OOOOOOO#...... .#OOOOOOOO#..... .#OOOOO#####....
.#OO#OO#........ .#O#.#OO#....... .#....#O#....... ......#OO#...... .......#OO#.....
.......#####....'
# The editor's crosshair, hot spot at its centre (hotcol 8, hotrow 8), in the BASIC form.
cross='......###....... ......#O#....... ......#O#....... ......#O#....... ......#O#.......
......#O#....... #######O#######. #OOOOOOOOOOOOO#. #######O#######. ......#O#.......
......#O#....... ......#O#....... ......#O#....... ......#O#....... ......###.......
................'
tr ' ' '\n' <<<"$cross" | grep . > cross.pic
echo 'hot spot: hotcol 8, hotrow 8' >> cross.pic
"$glyphtool" convert cross.pic CROSS.BAS --name cross
head -c 60 CROSS.BAS | grep -q '^REM GLYPHWRANGLER' || xvfb_fail "CROSS.BAS is not the BASIC form"

"$glyphtool" theme --name GlyphTest --out icons LEFT_PTR.TXT xterm=CROSS.BAS \
  watch=LEFT_PTR.TXT,CROSS.BAS@150 2>theme.log || xvfb_fail "glyphtool theme: $(cat theme.log)"

# scaled PICTURE SIZE HOTX HOTY DELAY: the client's print of the shape at SIZE by the
# size rule: pixel x shows column floor((x + 0.5) * 16 / SIZE), the hot spot the first pixel
# showing the hot column, ceil(h * SIZE / 16 - 0.5).
scaled() {
  tr ' ' '\n' <<<"$1" | grep . | awk -v s="$2" -v hx="$3" -v hy="$4" -v d="$5" '
    function hot(h,   v, c) { v = h * s / 16 - 0.5; c = int(v); if (c < v) c++; return c }
    { row[NR - 1] = $0 }
    END {
      printf "%dx%d hot %d,%d delay %d\n", s, s, hot(hx), hot(hy), d
      for (y = 0; y < s; y++) {
        line = ""; r = int((2 * y + 1) * 16 / (2 * s))
        for (x = 0; x < s; x++) line = line substr(row[r], int((2 * x + 1) * 16 / (2 * s)) + 1, 1)
        print line
      }
    }'
}

xvfb_start
export XCURSOR_PATH=$XVFB_TMP/icons XCURSOR_THEME=GlyphTest

# The server shows what the client defined: each name and size read back whole.
check_shown() {  # NAME SIZE PICTURE HOTX HOTY
  XCURSOR_SIZE=$2 "$client" define "$1" || xvfb_fail "cursor_client define $1 at $2"
  "$client" shown > shown.txt || xvfb_fail "XFixes gave no cursor image"
  scaled "$3" "$2" "$4" "$5" 0 > expected.txt
  diff expected.txt shown.txt > diff.txt || xvfb_fail "$1 at $2 is not our cursor: $(head -n 20 diff.txt)"
}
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
