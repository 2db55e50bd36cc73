#!/usr/bin/env bash
# The README's glyphtool and theme sections as a reader follows them: every command in
# their code blocks, and every inline one that starts with glyphtool or cd, is taken from
# README.md itself and run as written, in order, from a copy of the source tree's
# samples/, with the built glyphtool first on the PATH. Each must end with status 0 and
# make what the README says it makes.
# Usage: readme_examples.sh SOURCE_DIR BIN_DIR WORK_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd) bin_dir=$(cd "$2" && pwd) work=$3
rm -rf "$work" && mkdir -p "$work/clone" "$work/home" && cd "$work/clone"
fail() { echo "FAIL: $*" >&2; exit 1; }
cp -R "$source_dir/samples" .
export PATH="$bin_dir:$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"

# The sections: from "## glyphtool" to the next heading of that level. A code block's
# lines are indented four blanks, a trailing backslash continues one; inline commands are
# the `...` spans that begin with a command.
commands=$(awk '
  /^## / { inside = ($0 == "## glyphtool") }
  !inside { next }
  /^    / {
    line = substr($0, 5)
    if (sub(/\\$/, "", line)) { pending = pending line; next }
    print pending line; pending = ""; next
  }
  {
    rest = $0
    while (match(rest, /`[^`]*`/)) {
      span = substr(rest, RSTART + 1, RLENGTH - 2)
      if (span ~ /^(glyphtool|cd) /) print span
      rest = substr(rest, RSTART + RLENGTH)
    }
  }' "$source_dir/README.md")
[ "$(grep -c '^glyphtool theme' <<<"$commands")" = 3 ] || fail "the README's theme commands were not found: $commands"

count=0
while IFS= read -r command; do
  count=$((count + 1))
  # Each command in a subshell of its own, as a reader types it into a shell here.
  if ! (eval "$command") >"$work/out.txt" 2>"$work/err.txt"; then
    fail "the README's '$command' failed: $(cat "$work/err.txt")"
  fi
done <<<"$commands"

# What the commands promise to make.
for made in arrow.cur mirrored.txt cursors/ARROW.xcursor cursors/WAIT4.xcursor preview.png \
  themes/Glyph/index.theme themes/Glyph/cursors/left_ptr themes/Glyph/cursors/watch \
  themes/Glyph/windows/install.inf parts/watch.cfg parts/out "$XDG_DATA_HOME/icons/Glyph/index.theme" \
  "$HOME/.icons/Glyph/cursors/left_ptr" mine/theme.txt again/Glyph/cursors/left_ptr; do
  [ -e "$made" ] || fail "the README's commands made no $made (made: $(find . -type f | sort | tr '\n' ' '))"
done
cmp -s parts/out themes/Glyph/cursors/watch || fail "xcursorgen did not rebuild the watch cursor byte for byte"
diff -r themes/Glyph/cursors again/Glyph/cursors >/dev/null || fail "the theme file did not make the same cursors again"
echo "readme_examples: $count commands ok"
