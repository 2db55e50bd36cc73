#!/usr/bin/env bash
# The runner's --shot picture is written as every other output: through a temporary
# renamed into place (a hard link to the old picture is not written through, a size limit
# keeps the old picture), and a picture that cannot be written fails the run in one line.
# Usage: outputs_screenshots.sh BINDIR WORKDIR
set -euo pipefail
bindir=$(cd "$1" && pwd) work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
echo 'wait 100' > steps.script
readonly ran_out=124  # the script ran out: the status of a run whose picture was written

# shot OUT [ULIMIT_BLOCKS]: the editor's title panel saved as OUT; sets status.
shot() {
  status=0
  (ulimit -f "${2:-unlimited}" && "$bindir/glyphwrangler" --script steps.script --shot "$1" 2> err.log) || status=$?
}

shot first.png
[ "$status" = $ran_out ] && [ ! -s err.log ] || fail "a plain shot: status $status, $(cat err.log)"
# The PNG signature, then the header's width and height: 640 x 480.
[ "$(od -An -tx1 -N8 first.png)" = " 89 50 4e 47 0d 0a 1a 0a" ] || fail "first.png is no PNG"
[ "$(od -An -tx1 -j16 -N8 first.png)" = " 00 00 02 80 00 00 01 e0" ] || fail "first.png is not 640 x 480"

# A hard link to another picture: the link is replaced, the other picture stays.
echo other > other.png && ln other.png linked.png
shot linked.png
[ "$status" = $ran_out ] && [ "$(cat other.png)" = other ] || fail "the shot was written through a hard link"
cmp -s linked.png first.png || fail "linked.png is not the picture"

# Failures: status 1, one line, the old picture intact, no temporary.
echo old > limited.png
for target in missing/x.png limited.png; do
  blocks=unlimited
  [ "$target" = limited.png ] && blocks=1
  shot "$target" "$blocks"
  [ "$status" = 1 ] || fail "$target: status $status"
  [ "$(wc -l < err.log)" = 1 ] && grep -q "screenshot $target: cannot write: " err.log || fail "$target: $(cat err.log)"
done
[ "$(cat limited.png)" = old ] || fail "the old picture changed"
left=$(find . -name '.*' ! -name .)
[ -z "$left" ] || fail "temporaries left: $left"
echo ok
