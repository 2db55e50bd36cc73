# Shared by the cursor-theme tests (source after xvfb_lib.sh, in $XVFB_TMP, with
# $glyphtool set): the editor's arrow as LEFT_PTR.TXT and crosshair as CROSS.BAS, their
# pictures in $arrow and $cross, `scaled`, a shape's picture at a size as
# cursor_client prints it, and `check_shown`, which reads back what the server shows.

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

# The server shows what the client defined: each name and size read back whole.
check_shown() {  # NAME SIZE PICTURE HOTX HOTY
  XCURSOR_SIZE=$2 "$client" define "$1" || xvfb_fail "cursor_client define $1 at $2"
  "$client" shown > shown.txt || xvfb_fail "XFixes gave no cursor image"
  scaled "$3" "$2" "$4" "$5" 0 > expected.txt
  diff expected.txt shown.txt > diff.txt || xvfb_fail "$1 at $2 is not our cursor: $(head -n 20 diff.txt)"
}
