#!/usr/bin/env bash
# The installed program as a shell user meets it: streams, exit statuses, help, and
# that a failed write leaves neither the target nor a temporary file.
# Usage: cli_test.sh GLYPHTOOL WORKDIR
set -euo pipefail
glyphtool=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'arrow'" '1,2' \
  '&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F' \
  '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
  '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
  '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000' > ARROW.TXT

"$glyphtool" --help | grep -q 'x = hotcol - 1, y = hotrow - 1' || fail "--help lacks the hot-spot convention"
"$glyphtool" --version | grep -q '^glyphtool [0-9]' || fail "--version"

# show writes to stdout only.
"$glyphtool" show ARROW.TXT > out.txt 2> err.txt
[ "$(sed -n 2p out.txt)" = ".#O#............" ] || fail "show row 1: $(sed -n 2p out.txt)"
[ ! -s err.txt ] || fail "show wrote to stderr"

# Failures: status, one line on stderr, nothing on stdout, no file.
expect_failure() {
  local status=$1; shift
  set +e; "$glyphtool" "$@" > out.txt 2> err.txt; local got=$?; set -e
  [ "$got" = "$status" ] || fail "$* exited $got, expected $status"
  [ "$(wc -l < err.txt)" = 1 ] || fail "$*: stderr is not one line: $(cat err.txt)"
  [ ! -s out.txt ] || fail "$*: wrote to stdout"
}
expect_failure 2 frobnicate ARROW.TXT
expect_failure 2 convert ARROW.TXT
expect_failure 2 convert ARROW.TXT out.zzz
expect_failure 2 render ARROW.TXT out.txt                       # PNG under another form's name
expect_failure 1 convert missing.txt out.c
expect_failure 1 show ARROW.TXT --from cur

# - is standard input as an input and standard output as an output; what comes in on
# standard input is told by its content. No file named - appears.
"$glyphtool" convert ARROW.TXT arrow.c
"$glyphtool" convert ARROW.TXT - --to c > piped.c
cmp -s arrow.c piped.c || fail "convert ARROW.TXT - --to c differs from the file it writes"
"$glyphtool" show ARROW.TXT > shown.txt
for form in cur xcursor png ani bas; do
  "$glyphtool" convert ARROW.TXT "arrow.$form"
  "$glyphtool" show - < "arrow.$form" > from_stdin.txt || fail "show - < arrow.$form"
  [ "$form" = png ] && sed -i '$d' from_stdin.txt shown.txt  # a PNG holds no hot spot
  cmp -s shown.txt from_stdin.txt || fail "show - < arrow.$form: $(cat from_stdin.txt)"
  "$glyphtool" show ARROW.TXT > shown.txt
done
"$glyphtool" convert ARROW.TXT arrow.bas --name stdin
cat ARROW.TXT | "$glyphtool" convert - - --to bas | cmp -s - arrow.bas || fail "convert - - --to bas"
"$glyphtool" render ARROW.TXT - > piped.png && "$glyphtool" render ARROW.TXT rendered.png
cmp -s piped.png rendered.png || fail "render to standard output"
expect_failure 2 convert ARROW.TXT -                              # no form for standard output
expect_failure 2 convert ARROW.TXT - --to xbm                     # a bitmap and its mask
expect_failure 2 convert ARROW.TXT - --to c --out-dir batch       # no name for a batch's file
expect_failure 2 convert ARROW.TXT --to c --out-dir -
expect_failure 2 sheet --out s.png - -                            # standard input read twice
expect_failure 1 convert - out.c < /dev/null
[ ! -e ./- ] && [ ! -e batch ] && [ ! -e s.png ] && [ ! -e out.c ] || fail "a refused - left a file: $(ls)"

# Writing options that the output's form would not use are refused, naming the option.
for args in "a.c --sizes 24" "a.c --inverted white" "a.cur --name x" "a.png --size 16" "a.cur --size 16 --sizes 24" \
  "a.ani --inverted white"; do
  expect_failure 2 convert ARROW.TXT $args
  grep -q -- "--$(echo "$args" | sed 's/.* --\([a-z]*\) .*/\1/')" err.txt || fail "convert ARROW.TXT $args: $(cat err.txt)"
done
expect_failure 2 animate --delay 100 a.ani ARROW.TXT --inverted white
[ ! -e a.c ] && [ ! -e a.cur ] && [ ! -e a.png ] && [ ! -e a.ani ] || fail "a refused option left a file"
# .cur with --sizes holds one image a size (the header's count and each entry's width),
# and reads back as the shape.
"$glyphtool" convert ARROW.TXT sizes.cur --sizes 24,48
[ "$(od -An -tu2 -j4 -N2 sizes.cur | tr -d ' ')" = 2 ] || fail "sizes.cur holds $(od -An -tu2 -j4 -N2 sizes.cur) images"
[ "$(od -An -tu1 -j6 -N1 sizes.cur | tr -d ' ') $(od -An -tu1 -j22 -N1 sizes.cur | tr -d ' ')" = "24 48" ] ||
  fail "sizes.cur: the images are not 24 and 48 wide"
"$glyphtool" show sizes.cur | cmp -s - shown.txt || fail "sizes.cur does not read back as the arrow"

# -q and --quiet silence warnings, never failures.
"$glyphtool" show ARROW.TXT | sed '2s/^\.#O#/.#X#/' > INV.PIC
"$glyphtool" convert INV.PIC inv.png 2> err.txt
grep -q 'warning: 1 inverted pixel written as black' err.txt || fail "no inverted-pixel warning: $(cat err.txt)"
for quiet in -q --quiet; do
  "$glyphtool" convert INV.PIC inv.png $quiet 2> err.txt
  [ ! -s err.txt ] || fail "$quiet left a warning: $(cat err.txt)"
  expect_failure 1 convert missing.txt out.c $quiet
  expect_failure 1 $quiet convert missing.txt out.c
done

# A failed write to standard output is one line and status 1, whatever wrote it.
if [ -w /dev/full ]; then
  for args in "show ARROW.TXT" "--help" "--version" "show --help"; do
    set +e; "$glyphtool" $args > /dev/full 2> err.txt; got=$?; set -e
    [ "$got" = 1 ] || fail "$args > /dev/full exited $got"
    [ "$(wc -l < err.txt)" = 1 ] && grep -q 'standard output: cannot write: No space left' err.txt ||
      fail "$args > /dev/full: $(cat err.txt)"
  done
fi

# COMMAND --help is that command's part: its usage, the options it takes, the statuses.
"$glyphtool" show --help > help.txt
grep -q '^  show IN' help.txt && grep -q -- '--hot X,Y' help.txt && grep -q '^  2  a usage error' help.txt ||
  fail "show --help: $(cat help.txt)"
! grep -q -- '--scale\|convert IN\|theme --name' help.txt || fail "show --help shows other commands' parts"
"$glyphtool" render --help | grep -q -- '--scale N' || fail "render --help lacks --scale"
"$glyphtool" --help | grep -q '^  1  a file could not be read or written' || fail "--help lacks the statuses"

# A directory we may not write into: no target, no temporary file (root may write anyway).
mkdir locked && chmod 555 locked
if [ ! -w locked ]; then
  expect_failure 1 convert ARROW.TXT locked/out.cur
fi
chmod 755 locked
[ -z "$(ls -A locked)" ] || fail "files left in locked/: $(ls -A locked)"

# Replacing an existing file works, and only the target changes.
echo old > keep.c
"$glyphtool" convert ARROW.TXT keep.c
head -1 keep.c | grep -q '^/\* GLYPHWRANGLER' || fail "keep.c was not replaced"
[ "$(ls -A | grep -c "^\.glyph-tmp-")" = 0 ] || fail "temporary files left: $(ls -A)"
echo "ok"
