#!/usr/bin/env bash
# What glyphtool writes, read by third-party programs, and what they write read back.
# Usage: peers.sh CHECK GLYPHTOOL WORKDIR [XCURSOR_PEER]
#   CHECK: icotool-list, imagemagick, xcursor, nasm, icotool-create
# Exit 77 (skipped) only when the peer program is missing.
set -euo pipefail
check=$1 glyphtool=$2 work=$3 xcursor_peer=${4:-}
rm -rf "$work" && mkdir -p "$work" && cd "$work"

need() { command -v "$1" >/dev/null 2>&1 || { echo "no $1: skipped"; exit 77; }; }
fail() { echo "FAIL: $*"; exit 1; }
same() { [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"; }

# The built-in arrow with its hot spot on the tip (hotcol 2, hotrow 1).
printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'arrow'" '1,2' \
  '&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F' \
  '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
  '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
  '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000' > arrow.txt

# A random picture with all four kinds and a hot spot on a cell, as a .pic file.
random_pic() {
  local kinds=('.' '#' 'O' 'X') row col line
  for row in $(seq 16); do
    line=
    for col in $(seq 16); do line+=${kinds[$((RANDOM % 4))]}; done
    echo "$line"
  done
  echo "hot spot: hotcol $((RANDOM % 16 + 1)), hotrow $((RANDOM % 16 + 1))"
}

# ImageMagick's colour of pixel X,Y as "r,g,b,a" in 0..255.
im_pixel() {
  /usr/bin/convert "$1" -depth 8 -alpha on txt:- | awk -v p="$2,$3:" '$1 == p { print $2 }' |
    tr -d '()' | awk -F, '{ printf "%d,%d,%d,%d\n", $1, $2, $3, ($4 ~ /\./ ? $4 * 255 : $4) }'
}

case "$check" in
icotool-list)
  need icotool
  "$glyphtool" convert arrow.txt arrow.cur
  "$glyphtool" convert arrow.txt small.cur --size 16
  same "$(icotool -l arrow.cur 2>&1)" \
    "--cursor --index=1 --width=32 --height=32 --bit-depth=1 --palette-size=2 --hotspot-x=1 --hotspot-y=0" arrow.cur
  same "$(icotool -l small.cur 2>&1)" \
    "--cursor --index=1 --width=16 --height=16 --bit-depth=1 --palette-size=2 --hotspot-x=1 --hotspot-y=0" small.cur
  # Bottom-right cell: x 15, y 15.
  printf '%s\n' ................ > corner.pic
  sed -i 'p;p;p;p;p;p;p;p;p;p;p;p;p;p;p' corner.pic
  echo 'hot spot: hotcol 16, hotrow 16' >> corner.pic
  "$glyphtool" convert corner.pic corner.cur
  icotool -l corner.cur | grep -q -- '--hotspot-x=15 --hotspot-y=15' || fail "corner hot spot: $(icotool -l corner.cur)"
  ;;
imagemagick)
  [ -x /usr/bin/identify ] && [ -x /usr/bin/convert ] || { echo "no ImageMagick: skipped"; exit 77; }
  "$glyphtool" convert arrow.txt arrow.cur
  "$glyphtool" convert arrow.txt arrow.xbm
  "$glyphtool" convert arrow.txt arrow.png
  same "$(/usr/bin/identify -format '%m %wx%h' arrow.cur)" "CUR 32x32" "identify arrow.cur"
  same "$(/usr/bin/identify -format '%m %wx%h' arrow.xbm)" "XBM 16x16" "identify arrow.xbm"
  same "$(/usr/bin/identify -format '%m %wx%h' arrow.png)" "PNG 16x16" "identify arrow.png"
  # Row 1 of the arrow is ".#O#": black at x 1 and 3, white at 2, transparent at 0.
  same "$(im_pixel arrow.png 0 1)" "0,0,0,0" "PNG transparent pixel"
  same "$(im_pixel arrow.png 1 1)" "0,0,0,255" "PNG black pixel"
  same "$(im_pixel arrow.png 2 1)" "255,255,255,255" "PNG white pixel"
  same "$(im_pixel arrow.cur 1 1 | cut -d, -f1-3)" "0,0,0" "CUR black pixel"
  same "$(im_pixel arrow.cur 2 1 | cut -d, -f1-3)" "255,255,255" "CUR white pixel"
  same "$(im_pixel arrow.cur 20 20 | cut -d, -f4)" "0" "CUR transparent outside the shape"
  # The XBM source: set (black) at the arrow's black pixels only.
  same "$(im_pixel arrow.xbm 1 1 | cut -d, -f1-3)" "0,0,0" "XBM black pixel"
  same "$(im_pixel arrow.xbm 2 1 | cut -d, -f1-3)" "255,255,255" "XBM white pixel"
  same "$(/usr/bin/identify -format '%wx%h' arrow_mask.xbm)" "16x16" "identify arrow_mask.xbm"
  # ImageMagick's PNGs in the layouts other writers use (palette with transparency,
  # interlaced, 16 bits a channel, grey with alpha) read back as the same pixels.
  "$glyphtool" show arrow.txt | head -16 > want.pic
  /usr/bin/convert arrow.png PNG8:palette.png
  /usr/bin/convert arrow.png -interlace PNG PNG32:interlaced.png
  /usr/bin/convert arrow.png PNG64:deep.png
  /usr/bin/convert arrow.png -define png:color-type=4 -define png:bit-depth=8 PNG:grey.png
  for png in palette interlaced deep grey; do
    "$glyphtool" show "$png.png" | head -16 | cmp -s - want.pic || fail "$png.png reads as another shape"
  done
  ;;
xcursor)
  [ -n "$xcursor_peer" ] && [ -x "$xcursor_peer" ] || { echo "no libXcursor peer: skipped"; exit 77; }
  "$glyphtool" convert arrow.txt arrow.xcursor
  # The arrow's pixel picture as the shape model tables it; each size scales every pixel.
  picture='.##............. .#O#............ .#OO#........... .#OOO#.......... .#OOOO#.........
    .#OOOOO#........ .#OOOOOO#....... .#OOOOOOO#...... .#OOOOOOOO#..... .#OOOOO#####....
    .#OO#OO#........ .#O#.#OO#....... .#....#O#....... ......#OO#...... .......#OO#.....
    .......#####....'
  black=$(tr -cd '#' <<<"$picture" | wc -c) white=$(tr -cd 'O' <<<"$picture" | wc -c)
  expected=""
  for s in 16 32 48 64; do
    f=$((s / 16))
    expected+="size $s: ${s}x${s} hot $((1 * f)),0 black $((black * f * f)) white $((white * f * f)) transparent $(((256 - black - white) * f * f)) other 0"$'\n'
  done
  same "$("$xcursor_peer" arrow.xcursor 16 32 48 64)" "${expected%$'\n'}" "libXcursor, every size"
  "$glyphtool" convert arrow.txt two.xcursor --sizes 32,64
  "$xcursor_peer" two.xcursor 32 64 | grep -q "size 64: 64x64 hot 4,0" || fail "--sizes 32,64"
  ;;
nasm)
  need nasm
  for i in $(seq 10); do
    random_pic > "r$i.pic"
    "$glyphtool" convert "r$i.pic" "r$i.txt"
    "$glyphtool" convert "r$i.txt" "r$i.asm"
    nasm -f bin -o "r$i.bin" "r$i.asm"
    # The 34 values from the data file (hotrow, hotcol, 32 words), little-endian.
    expected=""
    for v in $(tr -d '\r' < "r$i.txt" | tail -n +4 | tr ',' ' '); do
      case $v in '&h'*) v=$((16#${v#&h})) ;; *) v=$(((v + 65536) % 65536)) ;; esac
      expected+=$(printf '%02x%02x' $((v % 256)) $((v / 256)))
    done
    same "$(od -An -v -tx1 "r$i.bin" | tr -d ' \n')" "$expected" "nasm output of r$i.asm"
  done
  ;;
icotool-create)
  need icotool
  # A PNG without inverted pixels; icotool makes the cursor with its own writer.
  "$glyphtool" convert arrow.txt arrow.png
  "$glyphtool" show arrow.txt > expected.pic
  icotool -c --cursor -X 1 -Y 0 -o made.cur arrow.png
  "$glyphtool" show made.cur > got.pic || fail "reading icotool's cursor"
  diff expected.pic got.pic || fail "icotool's cursor reads as a different shape"
  for depth in 1 8 32; do
    icotool -c --cursor -b "$depth" -X 1 -Y 0 -o "made$depth.cur" arrow.png
    "$glyphtool" show "made$depth.cur" > "got$depth.pic" || fail "reading icotool's $depth-bit cursor"
    diff expected.pic "got$depth.pic" || fail "icotool's $depth-bit cursor reads as a different shape"
  done
  ;;
*)
  echo "unknown check $check"; exit 2 ;;
esac
echo "ok: $check"
