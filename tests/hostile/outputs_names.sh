#!/usr/bin/env bash
# glyphtool's cursor-name errors print the name through the one escaping routine: a
# name with an escape sequence, a line break or U+202E (which would show the rest of the
# line reversed) is refused in one line that holds neither.
# Usage: outputs_names.sh BINDIR WORKDIR
set -euo pipefail
source "$(dirname "$0")/outputs_lib.sh"
rlo=$'\xe2\x80\xae'  # U+202E, right-to-left override

# refused TEXT ARGS...: status 1 or 2, one line holding TEXT, no raw control byte or U+202E.
refused() {
  local text=$1 got=0
  shift
  "$glyphtool" "$@" >out.log 2>err.log || got=$?
  [ "$got" = 1 ] || [ "$got" = 2 ] || fail "glyphtool $*: status $got: $(cat -v err.log)"
  [ "$(wc -l <err.log)" = 1 ] || fail "glyphtool $*: not one line: $(cat -v err.log)"
  grep -qF -- "$text" err.log || fail "glyphtool $*: no '$text' in $(cat -v err.log)"
  ! LC_ALL=C grep -q $'[\x01-\x08\x0b-\x1f\x7f]' err.log || fail "glyphtool $*: a control byte: $(cat -v err.log)"
  ! grep -qF "$rlo" err.log || fail "glyphtool $*: U+202E printed as it is: $(cat -v err.log)"
}

# A cursor of a theme, named on the command line and in a theme file.
refused "the cursor name 'ar\\x1b[2J\\xe2\\x80\\xaerow'" \
  theme --name t --out out "ar"$'\e[2J'"${rlo}row=ARROW.TXT"
printf 'cursor le\033]0;x\007ft ARROW.TXT\n' >t.theme
refused "the cursor name 'le\\x1b]0;x\\x07ft'" theme --name t --out out --theme-file t.theme
# The theme's own name and an alias.
refused "the theme name 'na\\xe2\\x80\\xaeme'" theme --name "na${rlo}me" --out out ARROW.TXT
printf 'cursor left_ptr ARROW.TXT +al\033[1mias\n' >a.theme
refused "the alias 'al\\x1b[1mias'" theme --name t --out out --theme-file a.theme
# The editor's forms keep the name in their lines: a line break is refused, shown escaped.
refused "the cursor name 'two\\nlines'" convert ARROW.TXT out.TXT --name $'two\nlines'
[ ! -e out ] || fail "a theme was written: $(find out)"
echo ok
