#!/usr/bin/env bash
# glyphwrangler FILE, through the real program: after the title panel's ENTER the editing
# screen has FILE loaded exactly as GET loads it (the picture is the one GET typed by hand
# gives, pixel for pixel, from another folder too), GET's own message where GET cannot
# read it, and a FILE that GET could not be asked for is refused in one line before
# anything starts. The demonstrations take no FILE.
# Usage: file_argument.sh BINDIR WORKDIR
set -euo pipefail
bindir=$(cd "$1" && pwd) work=$2
rm -rf "$work" && mkdir -p "$work/shapes" "$work/home" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
export HOME="$work/home"
unset XDG_DOCUMENTS_DIR XDG_CONFIG_HOME

printf '%s\r\n' 'GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK' '' "data for cursor 'arrow'" '1,2' \
  '&h9FFF,&h8FFF,&h87FF,&h83FF,&h81FF,&h80FF,&h807F,&h803F' \
  '&h801F,&h800F,&h80FF,&h887F,&hBC7F,&hFC3F,&hFE1F,&hFE0F' \
  '&h0000,&h2000,&h3000,&h3800,&h3C00,&h3E00,&h3F00,&h3F80' \
  '&h3FC0,&h3E00,&h3600,&h2300,&h0100,&h0180,&h00C0,&h0000' >shapes/ARROW.TXT
echo 'no BASIC here' >shapes/BAD.BAS

# The title panel's ENTER, then GET typed by hand (NAME and LETTER), or nothing more.
by_hand() {
  printf 'wait 300\nkey ENTER\nkey G\ntype %s\nkey ENTER\nkey %s\nkey ENTER\nwait %s\nshot %s\n' "$1" "$2" "$3" "$4"
}
enter_only() { printf 'wait 300\nkey ENTER\nwait %s\nshot %s\n' "$1" "$2"; }
# glyphwrangler ARGS... in FOLDER; a script ran out: status 124.
run_in() {
  local folder=$1 status=0
  shift
  (cd "$folder" && "$bindir/glyphwrangler" "$@" >/dev/null 2>"$work/err.log") || status=$?
  [ "$status" = 124 ] || fail "glyphwrangler $* in $folder: status $status: $(cat "$work/err.log")"
}

# Loaded (after GET's one-second pause), and while GET's message would show (0.5 s).
for wait in 2000 500; do
  by_hand ARROW T "$wait" "$work/hand.png" >hand.script
  enter_only "$wait" "$work/file.png" >file.script
  run_in shapes --script "$work/hand.script"
  run_in . --script file.script shapes/ARROW.TXT
  cmp -s hand.png file.png || fail "ARROW.TXT from another folder, after $wait ms: not the picture GET gives"
done
enter_only 2000 "$work/plain.png" >plain.script
run_in shapes --script "$work/plain.script"
! cmp -s plain.png file.png || fail "ARROW.TXT: nothing was loaded"
# In its own folder, any letter case, and with --user-dir (the menu entry's), which the
# FILE's folder replaces: nothing is made in the home.
enter_only 2000 "$work/file.png" >file.script
by_hand ARROW T 2000 "$work/hand.png" >hand.script
run_in shapes --script "$work/hand.script"
by_hand arrow t 2000 "$work/lower.png" >lower.script
run_in shapes --script "$work/lower.script"
run_in shapes --script "$work/file.script" arrow.txt
cmp -s lower.png file.png || fail "arrow.txt: not the picture GET gives"
run_in . --user-dir --script file.script "$work/shapes/ARROW.TXT"
cmp -s hand.png file.png || fail "--user-dir FILE: not the picture GET gives"
[ -z "$(ls -A home)" ] || fail "--user-dir with a FILE made $(ls -A home)"

# GET's own messages: a file that is not there, one that is no shape file.
for case in "NONE P" "BAD B"; do
  read -r name letter <<<"$case"
  extension=PAS
  [ "$letter" = B ] && extension=BAS
  by_hand "$name" "$letter" 500 "$work/hand.png" >hand.script
  enter_only 500 "$work/file.png" >file.script
  run_in shapes --script "$work/hand.script"
  run_in . --script file.script "shapes/$name.$extension"
  cmp -s hand.png file.png || fail "$name.$extension: not what GET shows"
done

# Refused before anything starts: status 2 and one line naming the FILE.
refused() {
  local text=$1 status=0
  shift
  "$@" --script plain.script >/dev/null 2>err.log || status=$?
  [ "$status" = 2 ] && [ "$(wc -l <err.log)" = 1 ] && grep -qF -- "$text" err.log ||
    fail "$*: status $status, $(cat -v err.log)"
}
refused "my arrow.txt: GET opens NAME.EXT, NAME 1 to 8 characters" "$bindir/glyphwrangler" "shapes/my arrow.txt"
refused "TOOLONGNAME.TXT: GET opens NAME.EXT" "$bindir/glyphwrangler" shapes/TOOLONGNAME.TXT
refused "ARROW: GET opens NAME.EXT" "$bindir/glyphwrangler" shapes/ARROW
refused "ARROW.CUR: GET opens .TXT, .BAS, .C and .PAS files" "$bindir/glyphwrangler" shapes/ARROW.CUR
refused "elsewhere/ARROW.TXT: no folder named elsewhere" "$bindir/glyphwrangler" elsewhere/ARROW.TXT
refused "a FILE and --dir exclude each other" "$bindir/glyphwrangler" --dir shapes shapes/ARROW.TXT
refused "two\\nlines.TXT: GET opens" "$bindir/glyphwrangler" $'shapes/two\nlines.TXT'
refused "unexpected argument 'ARROW.TXT'" "$bindir/tessaly" ARROW.TXT
refused "unexpected argument 'B.TXT'" "$bindir/glyphwrangler" A.TXT B.TXT
echo ok
