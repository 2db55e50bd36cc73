# glyphtool's bash completion, loaded into bash as bash-completion loads it: what it offers
# for a table of half-typed command lines, and that it agrees with the real glyphtool for
# every command and every option --help names: an option is offered for a command exactly
# when glyphtool takes it there.
# Usage: bash completion_test.sh COMPLETION_FILE GLYPHTOOL
set -euo pipefail
completion=$1 glyphtool=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=/dev/null
source "$completion"
compopt() { :; }  # only bash's own completion run may call it

# What the completion offers for a line typed up to its end: the words as bash splits
# them (at blanks and at '='), the last being the one under completion.
offers() {
  local line=$1
  line=${line//=/ = }
  read -r -a COMP_WORDS <<<"$line"
  [[ $1 == *" " || $1 == *"=" ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _glyphtool
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

check() {
  local got
  got=$(offers "$1")
  [ "$got" = "$2" ] || fail "'$1' offers '$got', not '$2'"
}
check "glyphtool co" "convert"
check "glyphtool t" "theme transform"
check "glyphtool -q sh" "sheet show"
check "glyphtool convert --si" "--size --sizes"
check "glyphtool show --si" ""
check "glyphtool transform in.txt out.txt --fl" "--flip-h --flip-v"
check "glyphtool convert in.txt --to x" "xbm xcursor"
check "glyphtool convert in.txt --to=x" "xbm xcursor"
check "glyphtool render in.txt --from c" "c cfg cur"
check "glyphtool theme --w" "--windows"
check "glyphtool convert in.txt --sizes " ""
[[ " $(offers "glyphtool ") " == *" convert "*" theme "* ]] || fail "no commands offered at the start"

# Against the program: every option --help names, with every command.
commands=$(offers "glyphtool " | tr ' ' '\n' | grep -v '^-')
options=$("$glyphtool" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u | grep -v -e '^--help$' -e '^--version$')
[ "$(wc -w <<<"$commands")" -ge 8 ] && [ "$(wc -w <<<"$options")" -ge 20 ] ||
  fail "too few commands ($commands) or options ($options) to compare"
for command in $commands; do
  offered=" $(offers "glyphtool $command --") "
  for option in $options; do
    message=$("$glyphtool" "$command" "$option" 2>&1 >/dev/null || true)
    case $message in
      *"unknown option"*) fail "glyphtool does not know $option, which its --help names" ;;
      *"$option does not go with $command"*)
        [[ $offered != *" $option "* ]] || fail "$option is offered for $command, which refuses it" ;;
      *) [[ $offered == *" $option "* ]] || fail "$option is not offered for $command, which takes it ($message)" ;;
    esac
  done
  # Nothing is offered that --help does not name.
  for option in $offered; do
    [ "$option" = --help ] || grep -qx -- "$option" <<<"$options" || fail "$command offers $option, which --help does not name"
  done
done
echo "completion_test: ok"
