#!/usr/bin/env bash
# glyphtool's readers against crafted inputs, through the real program in a scratch folder.
# Each case is its own ctest test; the ones that would run for ever (or for hours) before
# the mend are bounded by the test's TIMEOUT, never timed here.
# Usage: readers_hostile.sh GLYPHTOOL MAKE_HOSTILE WORKDIR CASE
set -euo pipefail
glyphtool=$1 make_hostile=$2 work=$3 case=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL ($case): $*"; exit 1; }

arrow() {
  printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'arrow'" '1,2' \
    '&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F' \
    '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
    '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
    '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000'
}

# Runs glyphtool; wants the status, one line on stderr holding the text, nothing on stdout.
refused() {
  local status=$1 text=$2; shift 2
  set +e; "$glyphtool" "$@" > out.log 2> err.log; local got=$?; set -e
  [ "$got" = "$status" ] || fail "$* exited $got, expected $status: $(head -c 300 err.log)"
  [ "$(wc -l < err.log)" = 1 ] || fail "$*: stderr is not one line: $(head -c 300 err.log)"
  grep -qF -- "$text" err.log || fail "$*: stderr lacks '$text': $(cat err.log)"
  [ ! -s out.log ] || fail "$*: wrote to stdout"
}

case $case in
  xbm-defines)
    # Before: each "#define" scanned the rest of the file (560 KB took 94 s).
    "$make_hostile" xbm-defines 4000000 defines.xbm
    refused 1 "no _width and _height" show defines.xbm
    ;;
  xbm-numbers)
    # Before: 4294967312 became 16 and 4294967297 became 1, read without a word.
    refused 1 "the _width number is too large" show "$here/xbm_width_wraps.xbm"
    refused 1 "the _x_hot number is too large" show "$here/xbm_hot_wraps.xbm"
    ;;
  png-bomb)
    # 15 MiB whose image data inflates to about 15 GiB: before, all of it was inflated
    # (about 2.5 s a GiB) and the image was then accepted.
    "$make_hostile" png-bomb 15000 bomb.png
    refused 1 "goes on past its last row" show bomb.png
    "$make_hostile" png-bomb 0 plain.png
    "$glyphtool" show plain.png | head -1 | grep -qx '################' || fail "the plain 16x16 PNG is not read"
    ;;
  fifo-input)
    # Before: opening a FIFO nobody writes to waited for ever and stopped the batch.
    arrow > a.txt && arrow > b.txt && mkfifo nobody.txt
    refused 1 "nobody.txt: is empty" convert a.txt nobody.txt b.txt --to cur --out-dir out
    [ -s out/a.cur ] && [ -s out/b.cur ] || fail "the batch did not go on past the FIFO: $(ls out)"
    # A pipe with a writer is read as before.
    "$glyphtool" show <(arrow) | head -1 | grep -qx '\.##\.\.\.\.\.\.\.\.\.\.\.\.\.' || fail "<(...) is not read"
    ;;
  text-memory)
    # Before: every line of the input was listed (16 bytes a line): 16 MB of line ends
    # took about 280 MB. Now the readers need about the input once more.
    if [ "$(nm "$glyphtool" 2> /dev/null | grep -c __asan_init)" != 0 ]; then
      echo "skipped: the address sanitizer reserves more address space than the limit"
      exit 77
    fi
    { printf 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK\n'; head -c 16000000 /dev/zero | tr '\0' '\n'; } > lines.txt
    head -c 16000000 /dev/zero | tr '\0' '\n' > lines.pic
    for file in lines.txt lines.pic; do
      set +e; (ulimit -v 120000; "$glyphtool" show "$file") > out.log 2> err.log; got=$?; set -e
      [ "$got" = 1 ] || fail "$file under a 120 MB limit exited $got: $(head -c 300 err.log)"
    done
    ;;
  render-extension)
    # Before: render wrote PNG bytes into out.txt.
    arrow > a.txt
    refused 2 "out.txt: render writes PNG, but .txt names the txt form" render a.txt out.txt
    [ ! -e out.txt ] || fail "out.txt was written"
    "$glyphtool" render a.txt out.txt --to png
    [ "$(head -c 8 out.txt | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] || fail "--to png did not write a PNG"
    "$glyphtool" render a.txt picture && [ -s picture ] || fail "a name without a form's extension"
    ;;
  xcursor)
    # Before: every second pixel of a 32x32 image was kept (status 0, a different shape),
    # and only the first frame of an animation was read.
    "$make_hostile" xcursor-line line.xcursor
    refused 1 "pixel (x 16, y 0)" show line.xcursor
    "$make_hostile" xcursor-block block.xcursor
    "$glyphtool" show block.xcursor > shown.log
    [ "$(sed -n 2p shown.log)" = "..#............." ] || fail "the doubled shape: $(sed -n 2p shown.log)"
    [ "$(tail -1 shown.log)" = "hot spot: hotcol 3, hotrow 2" ] || fail "the doubled hot spot: $(tail -1 shown.log)"
    "$make_hostile" xcursor-frames frames.xcursor
    refused 1 "2 frames" show frames.xcursor
    # A small shape drawn at 24 alone also fits one 16x16 square; it must read back at its
    # own size, not one and a half times larger.
    { printf '%s\n' '###.............' '###.............' '###.............'
      for _ in $(seq 13); do echo '................'; done
      echo 'hot spot: hotcol 2, hotrow 2'; } > small.pic
    "$glyphtool" convert small.pic small24.xcursor --sizes 24
    "$glyphtool" show small24.xcursor | cmp -s - small.pic || fail "the 24 drawing read back as: $("$glyphtool" show small24.xcursor | head -4)"
    ;;
  shared-images)
    # Before: an Xcursor whose million table entries all name one 64x64 chunk decoded it
    # a million times (16 GB from 12 MB), and a config naming one 1024x1024 picture 5,000
    # times decoded it each time (20 GB). Both are refused; the limit keeps the run from
    # taking the machine's memory should it regress.
    limit() { if [ "$(nm "$glyphtool" 2> /dev/null | grep -c __asan_init)" = 0 ]; then ulimit -v 1000000; fi; }
    "$make_hostile" xcursor-shared 1000000 shared.xcursor
    (limit; refused 1 "names one image chunk more than once" extract shared.xcursor --out-dir parts)
    (limit; refused 1 "frames" show shared.xcursor)
    "$make_hostile" png-large 1024 big.png
    for _ in $(seq 5000); do echo "32 0 0 big.png"; done > repeats.cfg
    (limit; refused 1 "larger than any pointer file" show repeats.cfg)
    ;;
  *) fail "no such case" ;;
esac
echo "ok"
