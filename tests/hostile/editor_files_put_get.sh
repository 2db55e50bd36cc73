#!/usr/bin/env bash
# The editor's PUT and GET against what a hostile folder holds, run as a user runs them
# (the real program, headless, in a scratch folder): a link planted under a temporary's
# name, names that are no regular files, and files far larger than any shape file. The
# message each run shows is read back from a screenshot taken while it stands.
# Usage: editor_files_put_get.sh BINDIR WORKDIR
set -euo pipefail
bindir=$(cd "$1" && pwd) work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

# run_editor FOLDER STEPS...: the editor in FOLDER past the title panel with a hot spot
# marked, then the steps, a screenshot message.png beside FOLDER while the message
# stands, and the end; the run must end by itself, not by a crash.
run_editor() {
  local folder=$1
  shift
  {
    printf '%s\n' 'key ENTER' 'wait 100' 'key s' 'key RIGHT' 'key c' 'key h' 'wait 100'
    printf '%s\n' "$@"
    printf '%s\n' 'wait 300' "shot $PWD/message.png" 'wait 2000' 'key ESC' 'wait 100' 'key ENTER'
  } > steps.script
  local status=0
  (cd "$folder" && "$bindir/glyphwrangler" --script "$PWD/../steps.script" > /dev/null 2> ../stderr.log) || status=$?
  [ "$status" -lt 128 ] || fail "the editor died with status $status: $(cat stderr.log)"
}
put_arrow() { run_editor "$1" 'key p' 'wait 100' 'type arrow' 'key ENTER' 'type arrow' 'key ENTER' 'type b' 'key ENTER' "${@:2}"; }
get_arrow() { run_editor "$1" 'key g' 'wait 100' 'type arrow' 'key ENTER' 'type a' 'key ENTER'; }
# The text of a screen row in message.png.
row() { "$bindir/window_text" message.png 1 0 0 "$1" 1 80; }

# 1. A hard link planted under the old fixed temporary name: PUT must not write through
#    it into the file outside; a symbolic link there must not stop the save either.
for planted in hard symbolic; do
  rm -rf dir && mkdir dir && echo outside > outside.txt
  if [ "$planted" = hard ]; then ln outside.txt dir/.ARROW.BAS.tmp; else ln -s ../outside.txt dir/.ARROW.BAS.tmp; fi
  put_arrow dir
  row 17 | grep -q 'FILE SAVED\.\.' || fail "$planted link: no FILE SAVED..: $(row 17)"
  [ "$(cat outside.txt)" = outside ] || fail "$planted link: PUT wrote through the link into the file outside"
  head -n 1 dir/ARROW.BAS | grep -q QUORBLEWICK || fail "$planted link: ARROW.BAS was not written"
done

# 2. Names that exist but are no regular files: SAVE ABORTED.., and the entry is left.
for kind in fifo lower-case-fifo broken-link link-to-fifo; do
  rm -rf dir && mkdir dir
  case $kind in
    fifo) mkfifo dir/ARROW.BAS ;;
    lower-case-fifo) mkfifo dir/arrow.bas ;;
    broken-link) ln -s nowhere.bas dir/ARROW.BAS ;;
    link-to-fifo) mkfifo dir/pipe && ln -s pipe dir/ARROW.BAS ;;
  esac
  before=$(ls -l dir | sed 1d)
  put_arrow dir
  row 17 | grep -q 'SAVE ABORTED\.\.' || fail "$kind: no SAVE ABORTED..: $(row 17)"
  [ "$(ls -l dir | sed 1d)" = "$before" ] || fail "$kind: the folder changed: $(ls -la dir)"
done

# 3. GET reads a bounded amount: a 2 GB sparse file, read whole, would take gigabytes (the
#    address space is capped at 1 GB here, but for a sanitizer build, whose shadow memory
#    alone is larger); a real file padded past 64 KiB is of the wrong kind, the same file
#    padded to exactly 64 KiB still loads.
rm -rf dir && mkdir dir && truncate -s 2G dir/ARROW.TXT
address_space=1000000
grep -q __asan_init "$bindir/glyphwrangler" && address_space=unlimited
(ulimit -v $address_space && get_arrow dir)
row 15 | grep -q 'INVALID FILE FORMAT\.\.\.' || fail "2 GB file: no INVALID FILE FORMAT...: $(row 15)"
for size in 65536 65537; do
  rm -rf dir && mkdir dir
  printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'arrow'" '1,2' \
    '&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F' \
    '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
    '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
    '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000' > dir/ARROW.TXT
  head -c $((size - $(stat -c %s dir/ARROW.TXT))) /dev/zero | tr '\0' ' ' >> dir/ARROW.TXT
  get_arrow dir
  if [ "$size" = 65536 ]; then
    ! row 15 | grep -q 'INVALID' || fail "a 64 KiB shape file was refused"
  else
    row 15 | grep -q 'INVALID FILE FORMAT\.\.\.' || fail "$size bytes: no INVALID FILE FORMAT...: $(row 15)"
  fi
done
echo ok
