#!/usr/bin/env bash
# Names the runner prints come from the command line, a script and the environment, and
# each is printed through the one escaping routine: an option, a stray argument, --dir,
# the script's own name and the words and key names in it, with line breaks, escape
# sequences and the right-to-left override U+202E in them, give one line that neither
# splits nor drives the terminal nor reads reversed. --user-dir with HOME unset, empty or
# relative uses the password database's home, and refuses when there is none.
# Usage: runner_messages.sh BINDIR WORKDIR
set -euo pipefail
bindir=$(cd "$1" && pwd) work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
chmod 755 "$work"
fail() { echo "FAIL: $*"; exit 1; }
rlo=$'\xe2\x80\xae'  # U+202E, right-to-left override
echo 'wait 100' > ok.script

# run WANT_STATUS ESCAPED PROGRAM ARGS...: one line on stderr holding ESCAPED, and no raw
# control byte or U+202E in it.
run() {
  local want=$1 escaped=$2 status=0
  shift 2
  "$@" >/dev/null 2>err.log || status=$?
  [ "$status" = "$want" ] || fail "$*: status $status, not $want: $(cat -v err.log)"
  [ "$(wc -l <err.log)" = 1 ] || fail "$*: not one line: $(cat -v err.log)"
  grep -qF -- "$escaped" err.log || fail "$*: no '$escaped' in $(cat -v err.log)"
  ! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' err.log || fail "$*: a control byte in $(cat -v err.log)"
  ! grep -qF "$rlo" err.log || fail "$*: U+202E printed as it is: $(cat -v err.log)"
}

run 2 "unknown option '--bad\\x1b[2J\\xe2\\x80\\xae' (see --help)" "$bindir/tessaly" $'--bad\e[2J'"$rlo"
run 2 "unexpected argument 'stray\\narg' (see --help)" "$bindir/tessaly" $'stray\narg'
run 2 "--dir: no folder named no\\nsuch\\x1b]0;title\\x07" "$bindir/glyphwrangler" --dir $'no\nsuch\e]0;title\a'
run 2 "cannot read the script gone\\n\\xe2\\x80\\xae.script" "$bindir/glyphwrangler" --script $'gone\n'"$rlo.script"

# The script's words, under a script name with a line break.
script=$'two\nlines.script'
for line in $'key \e[31mX' "fr${rlo}ob 1" $'move 1\e 2' $'shot a\e[1m.txt' $'press left+right\e'; do
  printf '%s\n' "$line" >"$script"
  case $line in
    key*) want="two\\nlines.script: script line 1: unknown key name '\\x1b[31mX'" ;;
    fr*) want="unknown step 'fr\\xe2\\x80\\xaeob'" ;;
    move*) want="not '1\\x1b'" ;;
    shot*) want="the shot 'a\\x1b[1m.txt' is written as PNG" ;;
    press*) want="unknown button 'right\\x1b'" ;;
  esac
  run 2 "$want" "$bindir/glyphwrangler" --script "$script"
done

# --user-dir without a usable HOME: another user's run, so that the password database
# is asked about someone whose home is known (nobody's names a folder that is not there)
# and about a user it does not know. Only root can start them.
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
  echo "ok (the --user-dir cases need root and setpriv: left out)"
  exit 0
fi
nobody_home=$(getent passwd nobody | cut -d: -f6)
[ -n "$nobody_home" ] && [ ! -e "$nobody_home" ] || fail "nobody's home '$nobody_home' is there or unnamed"
as_user() {
  local user=$1
  shift
  setpriv --reuid="$user" --regid="$user" --clear-groups "$@"
}
[ -e /Documents ] && root_documents=yes || root_documents=
for home in unset "" relative/home; do
  if [ "$home" = unset ]; then
    environment=(env -u HOME -u XDG_DOCUMENTS_DIR -u XDG_CONFIG_HOME)
  else
    environment=(env -u XDG_DOCUMENTS_DIR -u XDG_CONFIG_HOME HOME="$home")
  fi
  run 1 "cannot make the folder $nobody_home/Documents/GLYPHWRANGLER: " \
    as_user 65534 "${environment[@]}" "$bindir/glyphwrangler" --user-dir --script ok.script
  run 1 "--user-dir: no home folder" \
    as_user 54321 "${environment[@]}" "$bindir/glyphwrangler" --user-dir --script ok.script
done
[ -n "$root_documents" ] || [ ! -e /Documents ] || fail "a Documents folder at the root"
[ ! -e Documents ] && [ ! -e relative ] || fail "a folder made under the current one: $(ls -A)"
echo ok
