#!/usr/bin/env bash
# What glyphtool writes, read by third-party programs, and what they write read back.
# Usage: peers.sh CHECK GLYPHTOOL WORKDIR [XCURSOR_PEER [ANI_PEER]]
#   CHECK: icotool-list, imagemagick, xcursor, nasm, icotool-create, theme-windows, ani,
#          xcursorgen, fit, adwaita-fit
# Exit 77 (skipped) only when the peer program is missing.
set -euo pipefail
check=$1 glyphtool=$2 work=$3 xcursor_peer=${4:-} ani_peer=${5:-}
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
  # --sizes: one .cur with the shape scaled to each size, the hot spot scaled alike.
  "$glyphtool" convert arrow.txt sizes.cur --sizes 24,48
  same "$(icotool -l sizes.cur 2>&1)" \
    "--cursor --index=1 --width=24 --height=24 --bit-depth=1 --palette-size=2 --hotspot-x=1 --hotspot-y=0
--cursor --index=2 --width=48 --height=48 --bit-depth=1 --palette-size=2 --hotspot-x=3 --hotspot-y=0" sizes.cur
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
  "$glyphtool" convert arrow.txt arrow.xcursor --sizes 16,32,48,64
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
theme-windows)
  need icotool
  cp arrow.txt LEFT_PTR.TXT
  random_pic > r1.pic
  "$glyphtool" theme --name Peer --out themes --windows LEFT_PTR.TXT xterm=r1.pic hand2=r1.pic \
    watch=arrow.txt,r1.pic@100 own=arrow.txt 2>/dev/null
  w=themes/Peer/windows
  # Every .cur holds the theme's sizes and 32, 48, 64, each hot spot the first pixel showing
  # the hot column, which at these sizes is floor(h * S / 16).
  hot=$(sed -n 's/hot spot: hotcol \([0-9]*\), hotrow \([0-9]*\)/\1 \2/p' r1.pic)
  for f in left_ptr:2:1 xterm:${hot% *}:${hot#* } hand2:${hot% *}:${hot#* } own:2:1; do
    IFS=: read -r name col row <<<"$f"
    expected="" i=0
    for s in 24 32 48 64 96; do
      i=$((i + 1))
      expected+="--cursor --index=$i --width=$s --height=$s --bit-depth=1 --palette-size=2 --hotspot-x=$(((col - 1) * s / 16)) --hotspot-y=$(((row - 1) * s / 16))"$'\n'
    done
    same "$(icotool -l "$w/$name.cur" 2>&1)" "${expected%$'\n'}" "icotool -l $name.cur"
  done
  # icotool takes every image out of a file, and each is the arrow drawn at its size:
  # pixel x shows column floor((x + 0.5) * 16 / S), worked out here from the picture.
  mkdir extracted && icotool -x -o extracted "$w/left_ptr.cur"
  [ "$(ls extracted | wc -l)" = 5 ] || fail "icotool extracted $(ls extracted | wc -l) images from left_ptr.cur"
  "$glyphtool" show arrow.txt | head -n 16 > arrow.pic
  for s in 24 32 48 64 96; do
    expected=$(awk -v s="$s" '{ row[NR - 1] = $0 } END {
      for (y = 0; y < s; y++) { line = ""; r = int((2 * y + 1) * 16 / (2 * s))
        for (x = 0; x < s; x++) line = line substr(row[r], int((2 * x + 1) * 16 / (2 * s)) + 1, 1)
        print line } }' arrow.pic)
    got=$(/usr/bin/convert extracted/left_ptr_*_${s}x${s}x1.png -depth 8 txt:- | awk -F'[,:]' -v s="$s" '
      NR > 1 { split($0, part, "#"); c = substr(part[2], 1, 8)
               k = c == "00000000" ? "." : c == "000000FF" ? "#" : c == "FFFFFFFF" ? "O" : "?"
               line[$2] = line[$2] k }
      END { for (y = 0; y < s; y++) print line[y] }')
    same "$got" "$expected" "left_ptr.cur at $s as icotool takes it out"
  done
  # install.inf names only files that are there, and every role it sets has one.
  inf=$w/install.inf
  grep -q 'signature="$CHICAGO$"' "$inf" || fail "install.inf has no [Version] signature"
  named=$(tr -d '\r' < "$inf" | sed -n '/^\[Scheme.Cur\]/,/^$/p' | sed '1d;/^$/d')
  same "$(echo "$named" | sort | tr '\n' ' ')" "hand2.cur left_ptr.cur watch.ani xterm.cur " "files in [Scheme.Cur]"
  for file in $named $(tr -d '\r' < "$inf" | sed -n 's/^[A-Za-z]* = "\([^"]*\.\(cur\|ani\)\)"$/\1/p'); do
    [ -f "$w/$file" ] || fail "install.inf names $file, which is not in windows/"
  done
  same "$(tr -d '\r' < "$inf" | sed -n 's/^\([A-Za-z]*\) = ".*\.\(cur\|ani\)"$/\1/p' | tr '\n' ' ')" \
    "Arrow Wait IBeam Hand " "roles set"
  grep -q 'Cursors\\Schemes","%SCHEME_NAME%",0x00020000,"%10%\\%CUR_DIR%\\%Arrow%,,,%10%' "$inf" ||
    fail "the scheme list keeps the places of the roles left out: $(grep Schemes "$inf")"
  ;;
ani)
  [ -n "$ani_peer" ] && [ -x "$ani_peer" ] || { echo "no gdk-pixbuf peer: skipped"; exit 77; }
  random_pic > r1.pic
  "$glyphtool" animate --delay 150 spin.ani arrow.txt r1.pic arrow.txt 2>/dev/null
  # gdk-pixbuf shows the largest image of each frame (96), each for 150 ms (9 jiffies).
  "$ani_peer" spin.ani 4 > got.txt || fail "gdk-pixbuf: $(head -n 1 got.txt)"
  same "$(grep '^frame' got.txt | tr '\n' ' ')" \
    "frame 1: 96x96 delay 150 frame 2: 96x96 delay 150 frame 3: 96x96 delay 150 frame 4: 96x96 delay 150 " \
    "gdk-pixbuf's frames"
  # Each frame's pixels: the shape scaled to 96, read back to 16x16 by sampling one
  # pixel in the middle of each 6x6 block. gdk-pixbuf takes the AND mask as alpha, so an
  # inverted pixel shows as transparent there.
  frame_pic() { awk -v n="$1" '/^frame/ { f++; next } f == n' got.txt |
    awk 'NR % 6 == 3 { line = ""; for (x = 3; x <= 96; x += 6) line = line substr($0, x, 1); print line }'; }
  kinds() { head -n 16 "$1" | tr 'X' '.'; }
  same "$(frame_pic 1)" "$(kinds <("$glyphtool" show arrow.txt))" "frame 1 pixels"
  same "$(frame_pic 2)" "$(kinds r1.pic)" "frame 2 pixels"
  same "$(frame_pic 3)" "$(kinds <("$glyphtool" show arrow.txt))" "frame 3 pixels"
  same "$(frame_pic 4)" "$(kinds <("$glyphtool" show arrow.txt))" "frame 4 (the second round) pixels"
  ;;
xcursorgen)
  need xcursorgen
  random_pic > r1.pic
  "$glyphtool" animate --delay 80 --sizes 24,32,48,64,96,37 anim.xcursor arrow.txt r1.pic 2>/dev/null
  "$glyphtool" extract anim.xcursor --out-dir parts
  (cd parts && xcursorgen anim.cfg ../rebuilt.xcursor) || fail "xcursorgen could not rebuild"
  cmp anim.xcursor rebuilt.xcursor || fail "the rebuilt Xcursor differs"
  # A still cursor's delay is 0, which xcursorgen must be told: a line without one is 50.
  "$glyphtool" convert arrow.txt still.xcursor
  "$glyphtool" extract still.xcursor --out-dir still
  (cd still && xcursorgen still.cfg ../still2.xcursor)
  cmp still.xcursor still2.xcursor || fail "the rebuilt still Xcursor differs"
  # A file of every alpha and colour pair xcursorgen can make goes round unchanged too.
  python3 - <<'PY'
import struct, zlib
rows = b''.join(b'\0' + b''.join(bytes([x, 255 - x, x // 2, y]) for x in range(256)) for y in range(256))
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
open('every.png', 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 256, 256, 8, 6, 0, 0, 0))
                              + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))
PY
  echo '256 17 200 every.png 40' > every.cfg
  xcursorgen every.cfg every.xcursor
  "$glyphtool" extract every.xcursor --out-dir every
  (cd every && xcursorgen every.cfg ../every2.xcursor)
  cmp every.xcursor every2.xcursor || fail "every alpha: the rebuilt Xcursor differs"
  same "$(cat every/every.cfg)" "256 17 200 every-256.png 40" "the extracted config"
  # A config as glyphtool's own input gives the same shape.
  "$glyphtool" show still/still.cfg > from_cfg.pic
  "$glyphtool" show arrow.txt > arrow.pic
  diff arrow.pic from_cfg.pic || fail "the config read as input is not the shape"
  ;;
fit)
  # A 32x32 picture drawn by ImageMagick from an XPM, each 2x2 block one grid pixel:
  # grid row 0 four black pixels; row 1 four white; row 2 black blocks covered only in
  # their top half (exactly half: opaque); row 3 one source pixel a block (a quarter:
  # transparent), then dark grey and light grey blocks (black and white).
  [ -x /usr/bin/convert ] || { echo "no ImageMagick: skipped"; exit 77; }
  blank=................................
  rows=(
    "########........................" "########........................"
    "oooooooo........................" "oooooooo........................"
    "########........................" "................................"
    "#.#.#.#.ddDDllLL................" "........ddDDllLL................"
  )
  {
    printf '%s\n' '/* XPM */' 'static char *big[] = {' '"32 32 7 1",' '". c None",' '"# c #000000",' \
      '"o c #FFFFFF",' '"d c #404040",' '"D c #505050",' '"l c #C0C0C0",' '"L c #D0D0D0",'
    for row in "${rows[@]}"; do echo "\"$row\","; done
    for _ in $(seq 24); do echo "\"$blank\","; done
    echo '};'
  } > big.xpm
  /usr/bin/convert big.xpm big.png
  same "$(/usr/bin/identify -format '%wx%h' big.png)" 32x32 "the picture drawn"
  set +e; "$glyphtool" show big.png > /dev/null 2> err.txt; got=$?; set -e
  same "$got" 1 "show big.png without --fit"
  grep -q -- '--fit scales it to 16x16' err.txt || fail "the refusal does not name --fit: $(cat err.txt)"
  "$glyphtool" show big.png --fit > shown.txt 2> err.txt
  same "$(cat err.txt)" "glyphtool: big.png: warning: fitted the 32x32 image to 16x16 (--fit)" "the warning"
  same "$(head -4 shown.txt)" "####............
OOOO............
####............
....##OO........" "the fitted picture"
  [ "$(sed -n '5,16p' shown.txt | tr -d '.\n')" = "" ] || fail "pixels below row 4: $(cat shown.txt)"
  # A picture of the grid's size with grey pixels is read by the thresholds, and says so.
  printf '%s\n' '/* XPM */' 'static char *grey[] = {' '"16 1 4 1",' '". c None",' '"# c #000000",' \
    '"d c #404040",' '"l c #C0C0C0",' '"#dl#l...........",' '};' > grey.xpm
  /usr/bin/convert grey.xpm grey.png
  "$glyphtool" show grey.png > shown.txt 2> err.txt
  same "$(head -1 shown.txt)" "##O#O..........." "the grey picture"
  same "$(cat err.txt)" \
    "glyphtool: grey.png: warning: 3 pixels are grey, coloured or half transparent: read as black, white or transparent by threshold" \
    "the grey pixels' warning"
  ;;
adwaita-fit)
  # A cursor of a theme Debian ships (adwaita-icon-theme), as today's desktops draw them.
  left_ptr=/usr/share/icons/Adwaita/cursors/left_ptr
  [ -f "$left_ptr" ] || { echo "no Adwaita cursor theme: skipped"; exit 77; }
  [ -n "$xcursor_peer" ] && [ -x "$xcursor_peer" ] || { echo "no libXcursor peer: skipped"; exit 77; }
  [ -x /usr/bin/convert ] || { echo "no ImageMagick: skipped"; exit 77; }
  set +e; "$glyphtool" convert "$left_ptr" REFUSED.TXT 2> err.txt; got=$?; set -e
  same "$got" 1 "left_ptr without --fit"
  grep -q -- '--fit scales it to 16x16' err.txt || fail "the refusal does not name --fit: $(cat err.txt)"
  [ ! -e REFUSED.TXT ] || fail "a refused read wrote its output"
  "$glyphtool" convert "$left_ptr" ARROW.TXT --fit 2> err.txt
  same "$(cat err.txt)" "glyphtool: $left_ptr: warning: fitted the 24x24 image to 16x16 (--fit)" "the one warning"
  "$glyphtool" show ARROW.TXT > shown.txt
  cat shown.txt
  # The hot spot: libXcursor's for the size nearest 16, at the grid pixel holding its centre.
  read -r hx hy < <("$xcursor_peer" "$left_ptr" 16 | sed -n 's/^size 24: 24x24 hot \([0-9]*\),\([0-9]*\) .*/\1 \2/p')
  [ -n "$hx" ] || fail "libXcursor gave no 24x24 image: $("$xcursor_peer" "$left_ptr" 16)"
  same "$(tail -1 shown.txt)" "hot spot: hotcol $(((2 * hx + 1) * 8 / 24 + 1)), hotrow $(((2 * hy + 1) * 8 / 24 + 1))" \
    "the fitted hot spot"
  # Each grid pixel against ImageMagick's average of the pixel areas under it (-scale):
  # opaque from half alpha, black below half lightness, within ImageMagick's rounding.
  "$glyphtool" extract "$left_ptr" --out-dir pictures
  /usr/bin/convert pictures/left_ptr-24.png -scale '16x16!' -depth 8 txt:- |
    awk 'NR > 1 { split($1, at, /[,:]/); gsub(/[()]/, "", $2); split($2, c, ","); print at[1], at[2], c[1], c[2], c[3], c[4] }' \
      > averaged.txt
  mismatches=$(awk 'NR == FNR { row[NR - 1] = $0; next }
    { kind = substr(row[$2], $1 + 1, 1); luma = 0.299 * $3 + 0.587 * $4 + 0.114 * $5
      if ($6 < 126 && kind != ".") print; if ($6 > 129 && kind == ".") print
      if ($6 > 129 && luma < 126 && kind != "#") print; if ($6 > 129 && luma > 130 && kind != "O") print }' \
    shown.txt averaged.txt)
  [ -z "$mismatches" ] || fail "fitted pixels that ImageMagick's average contradicts (x y r g b a): $mismatches"
  # An animated cursor of the theme comes into a theme whole, every frame fitted.
  "$glyphtool" theme --name fitted --out theme "watch=${left_ptr%/*}/watch" --fit 2> err.txt
  grep -q 'warning: fitted the 24x24 image to 16x16 (--fit) in each of [0-9]* frames$' err.txt ||
    fail "the animated watch: $(cat err.txt)"
  [ -s theme/fitted/cursors/watch ] || fail "no watch cursor in the fitted theme"
  [ "$(head -16 shown.txt | tr -cd '#' | wc -c)" -gt 20 ] && [ "$(head -16 shown.txt | tr -cd 'O' | wc -c)" -gt 20 ] ||
    fail "the fitted arrow lost its black body or white outline"
  ;;
*)
  echo "unknown check $check"; exit 2 ;;
esac
echo "ok: $check"
