#!/usr/bin/env bash
# The folders glyphtool writes (theme, extract, convert --out-dir), met with what may be
# planted in them: links to folders elsewhere and to devices, FIFOs, a link lending a
# set-user mode; and a theme run again, interrupted at any moment, or failing. Device
# nodes are made in the scratch folder (as root), so no program can harm the machine's.
# Usage: outputs_folders.sh BINDIR WORKDIR
set -euo pipefail
source "$(dirname "$0")/outputs_lib.sh" "$@"
set -m  # background jobs take SIGINT as a terminal's foreground job would

# What a theme folder holds: every entry with its kind and link target, every file's sum.
tree_of() { (cd "$1" && find . -printf '%y %p %l\n' | sort && find . -type f -exec cksum {} + | sort); }
no_temporaries_below() {
  local left
  left=$(find "$@" -name '.glyph-tmp-*' -o -name '*glyphtool-link*')
  [ -z "$left" ] || fail "temporaries left: $left"
}
"$glyphtool" convert ARROW.TXT arrow.xcursor

# A link at OUT/NAME, at OUT/NAME/cursors or at OUT/NAME/windows to a folder elsewhere:
# the theme goes into OUT/NAME itself and the folder elsewhere stays as it was.
mkdir victim && echo keep > victim/default
for planted in T T/cursors T/windows; do
  rm -rf out && mkdir -p out/T
  if [ "$planted" = T ]; then rmdir out/T; fi
  ln -s "$PWD/victim" "out/$planted"
  "$glyphtool" theme --name T --out out --windows default=ARROW.TXT
  [ "$(ls victim)" = default ] && [ ! -L victim/default ] && [ "$(cat victim/default)" = keep ] ||
    fail "a link at $planted: the folder it leads to changed: $(ls -l victim)"
  for folder in out/T out/T/cursors out/T/windows; do
    [ -d "$folder" ] && [ ! -L "$folder" ] || fail "a link at $planted: $folder is no folder of its own"
  done
  cmp -s out/T/cursors/default arrow.xcursor || fail "a link at $planted: the cursor"
done

# Something that is no folder at OUT/NAME is refused in one line, not written into.
rm -rf out && mkdir out && mkfifo out/T
timeout 20 "$glyphtool" theme --name T --out out left_ptr=ARROW.TXT > out.log 2> err.log && fail "theme over a FIFO at OUT/NAME"
[ "$(wc -l < err.log)" = 1 ] && grep -qF "out/T: is not a folder; left as it is" err.log || fail "a FIFO at OUT/NAME: $(cat err.log)"
[ -p out/T ] || fail "the FIFO at OUT/NAME changed"

# Links to a device and FIFOs where the theme's files go: a new folder in place of the
# old, the device written into by no one, and no run left hanging.
if mknod null_device c 1 3 2> /dev/null; then have_devices=1; else have_devices=0; echo "not root: devices skipped"; fi
rm -rf out && mkdir -p out/T/cursors out/T/windows
mkfifo out/T/cursors/default out/T/windows/install.inf
if [ $have_devices = 1 ]; then ln -s ../../null_device out/T/index.theme; fi
timeout 20 "$glyphtool" theme --name T --out out --windows default=ARROW.TXT || fail "theme over FIFOs: status $?"
[ -f out/T/cursors/default ] && [ -f out/T/windows/install.inf ] && [ -f out/T/index.theme ] &&
  [ ! -L out/T/index.theme ] || fail "theme over FIFOs and a device link: $(ls -lR out/T)"
if [ $have_devices = 1 ]; then [ -c null_device ] || fail "the device node changed"; fi

# extract and convert --out-dir write names they make up: a link there is replaced, never
# written through; a FIFO is refused in one line, not waited on.
"$glyphtool" theme --name anim --out made "wait=ARROW.TXT,ARROW.TXT@100"
rm -rf parts && mkdir parts && mkfifo parts/wait.cfg
timeout 20 "$glyphtool" extract made/anim/cursors/wait --out-dir parts > out.log 2> err.log && fail "extract into a FIFO succeeded"
[ "$(wc -l < err.log)" = 1 ] && grep -qF "parts/wait.cfg: is not a regular file" err.log || fail "extract into a FIFO: $(cat err.log)"
[ -p parts/wait.cfg ] && [ -z "$(find parts -name '*.png')" ] || fail "extract into a FIFO wrote: $(ls -l parts)"
rm -rf batch && mkdir batch && mkfifo batch/ARROW.cur
timeout 20 "$glyphtool" convert ARROW.TXT --to cur --out-dir batch > out.log 2> err.log && fail "convert into a FIFO succeeded"
grep -qF "batch/ARROW.cur: is not a regular file" err.log || fail "convert --out-dir into a FIFO: $(cat err.log)"
if [ $have_devices = 1 ]; then
  rm -rf parts batch && mkdir parts batch
  ln -s ../null_device parts/wait-24-1.png && ln -s ../null_device batch/ARROW.cur
  "$glyphtool" extract made/anim/cursors/wait --out-dir parts
  "$glyphtool" convert ARROW.TXT --to cur --out-dir batch
  for made_up in parts/wait-24-1.png batch/ARROW.cur; do
    [ -f "$made_up" ] && [ ! -L "$made_up" ] || fail "$made_up: the link to a device was not replaced"
  done
  [ -c null_device ] || fail "the device node changed"
fi

# A replaced link lends no mode, a replaced file no set-user or set-group bit.
echo '#!/bin/sh' > program && chmod 4755 program
ln -s program via_link.c
echo old > kept_mode.c && chmod 6755 kept_mode.c
(umask 022 && "$glyphtool" convert ARROW.TXT via_link.c && "$glyphtool" convert ARROW.TXT kept_mode.c)
[ "$(stat -c %a program)" = 4755 ] || fail "the link's target changed"
[ "$(stat -c %a via_link.c)" = 644 ] || fail "the file replacing a link took mode $(stat -c %a via_link.c)"
[ "$(stat -c %a kept_mode.c)" = 755 ] || fail "the replaced file kept mode $(stat -c %a kept_mode.c)"

# Run again with fewer cursors, the folder holds exactly the new theme.
rm -rf out ref && "$glyphtool" theme --name T --out ref left_ptr=ARROW.TXT
"$glyphtool" theme --name T --out out --windows left_ptr=ARROW.TXT text=ARROW.TXT watch=ARROW.TXT
"$glyphtool" theme --name T --out out left_ptr=ARROW.TXT
[ "$(tree_of out/T)" = "$(tree_of ref/T)" ] || fail "run again: $(diff <(tree_of out/T) <(tree_of ref/T))"
# A folder holding what no theme holds is no old theme: refused, left as it is.
mkdir out/T/notes && echo mine > out/T/notes/todo
expect_failure 1 "out/T: holds 'notes', which is no part of a cursor theme; left as it is" \
  theme --name T --out out text=ARROW.TXT
[ "$(cat out/T/notes/todo)" = mine ] && [ -f out/T/cursors/left_ptr ] || fail "the refused folder changed"

# SIGINT or SIGTERM at any moment of a run that replaces a theme: the folder holds the old
# theme or the new one, whole, and no temporary is left anywhere.
names=(left_ptr text watch hand2 crosshair pencil help fleur sb_h_double_arrow sb_v_double_arrow)
new=()
for name in "${names[@]}"; do new+=("$name=ARROW.TXT"); done
rm -rf ref_new && "$glyphtool" theme --name T --out ref_new --windows "${new[@]}"
old_tree=$(tree_of ref/T) new_tree=$(tree_of ref_new/T)
stopped=0
for round in $(seq 0 39); do
  signal=$([ $((round % 2)) = 0 ] && echo INT || echo TERM)
  rm -rf out && cp -a ref out
  "$glyphtool" theme --name T --out out --windows "${new[@]}" 2> err.log &
  pid=$!
  disown -h "$pid" 2> /dev/null || true
  delay=$(printf '0.%03d' "$round")
  sleep "$delay"
  kill -s "$signal" "$pid" 2> /dev/null || true
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status $status: $(cat err.log)"
  [ "$status" = 0 ] || stopped=$((stopped + 1))
  tree=$(tree_of out/T)
  [ "$tree" = "$old_tree" ] || [ "$tree" = "$new_tree" ] || fail "SIG$signal after $delay s: neither theme whole: $(diff <(echo "$old_tree") <(echo "$tree") | head)"
  no_temporaries_below out
done
echo "$stopped of 40 runs stopped by the signal"

# What a killed run leaves, a folder named as a temporary of a process that no longer
# runs, goes with the next run into the folder once it is over a minute old.
sh -c 'exit 0' &
dead=$!
wait "$dead"
leftover=out/.glyph-tmp-$dead-0123456789abcdef
mkdir -p "$leftover/cursors" && ln -s left_ptr "$leftover/cursors/default" && echo x > "$leftover/index.theme"
touch -d '2 minutes ago' "$leftover"
"$glyphtool" theme --name T --out out left_ptr=ARROW.TXT
[ ! -e "$leftover" ] || fail "the folder a killed run left stayed"

# The link --install makes in ~/.icons goes through a temporary link of its own: what a
# killed run left of that (a link of a process that no longer runs, over a minute old)
# goes with the next install, and the theme is installed and linked.
rm -rf home && mkdir -p home/.icons
left_link=home/.icons/.T.glyphtool-link-$dead-1
ln -s nowhere "$left_link" && touch -h -d '2 minutes ago' "$left_link"
recent_link=home/.icons/.T.glyphtool-link-$dead-2
ln -s nowhere "$recent_link"
HOME=$PWD/home XDG_DATA_HOME='' XDG_DATA_DIRS=$PWD/none "$glyphtool" theme --name T --install left_ptr=ARROW.TXT > /dev/null
[ ! -L "$left_link" ] || fail "the temporary link a killed run left stayed"
[ -L "$recent_link" ] || fail "a recent temporary link was removed"
[ -f home/.icons/T/cursors/left_ptr ] || fail "the installed theme is not reached through ~/.icons/T: $(ls -la home/.icons)"

# A failed theme leaves no folder, empty or partial: here a file-size limit stops its
# first cursor.
rm -rf new_out
(ulimit -f 20 && "$glyphtool" theme --name T --out new_out/themes left_ptr=ARROW.TXT > out.log 2> err.log) &&
  fail "the theme past the file-size limit was written"
[ "$(wc -l < err.log)" = 1 ] && grep -qF "File too large" err.log || fail "the file-size limit: $(cat err.log)"
[ ! -e new_out ] || fail "a failed theme left: $(find new_out)"

# With --windows, names Windows takes as devices, and names that differ only in letter
# case, are refused before anything is written; names that only look alike are not.
for name in con CON nul.cur Aux prn.x com1 COM9 lpt1 Lpt9.a.b; do
  rm -rf win
  expect_failure 1 "is a device name on Windows" theme --name T --out win --windows "$name=ARROW.TXT"
  [ ! -e win ] || fail "$name: a refused theme left $(find win)"
done
expect_failure 1 "differ only in letter case" theme --name T --out win --windows Hand2=ARROW.TXT hand2=ARROW.TXT
for name in com0 lpt10 console nullx auxiliary; do
  "$glyphtool" theme --name T --out win --windows "$name=ARROW.TXT" 2> /dev/null ||
    fail "$name was refused with --windows"
done
"$glyphtool" theme --name T --out win Hand2=ARROW.TXT hand2=ARROW.TXT 2> /dev/null ||
  fail "names in two letter cases were refused without --windows"

no_temporaries
echo ok
