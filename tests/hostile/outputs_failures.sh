#!/usr/bin/env bash
# glyphtool's outputs when writing fails or the target is unusual: a file-size limit, names
# with line breaks and terminal controls, the longest names, replaced files' mode and
# group, read-only files and --force. Every failure is one line, status 1, the old file
# intact and no temporary left.
# Usage: outputs_failures.sh BINDIR WORKDIR
set -euo pipefail
source "$(dirname "$0")/outputs_lib.sh" "$@"

# A file-size limit: the write fails (SIGXFSZ would kill the run without a word).
echo old > limited.xcursor
status=0
(ulimit -f 8 && "$glyphtool" convert ARROW.TXT limited.xcursor --to xcursor 2> err.log) || status=$?
[ "$status" = 1 ] || fail "under ulimit -f the run ended with $status"
[ "$(wc -l < err.log)" = 1 ] && grep -qF 'limited.xcursor: cannot write: File too large' err.log ||
  fail "under ulimit -f: $(cat err.log)"
[ "$(cat limited.xcursor)" = old ] || fail "under ulimit -f the old file changed"
no_temporaries

# In a batch each input is written whole or not at all, apart from the others: the middle
# one passes the limit after the first one's temporary is complete, the last one is still
# written, and only the middle one's old file stays.
long=$(printf 'b%.0s' $(seq 200))
cp ARROW.TXT A.TXT && cp ARROW.TXT Z.TXT && cp ARROW.TXT "$long.TXT"
rm -rf limited && mkdir limited
for base in A "$long" Z; do echo old > "limited/$base.PAS"; done
status=0
(ulimit -f 2 && "$glyphtool" convert A.TXT "$long.TXT" Z.TXT --to pas --out-dir limited 2> err.log) || status=$?
[ "$status" = 1 ] && [ "$(wc -l < err.log)" = 1 ] && grep -qF "$long.PAS: cannot write: File too large" err.log ||
  fail "a batch under ulimit -f ended with $status: $(cat err.log)"
[ "$(cat "limited/$long.PAS")" = old ] || fail "the file past the limit was replaced"
for base in A Z; do grep -q QUORBLEWICK "limited/$base.PAS" || fail "limited/$base.PAS was not written"; done
no_temporaries limited

# A pair (an XBM bitmap and its mask) is written whole or not at all.
mkdir -p pair/ARROW_mask.xbm && echo old > pair/ARROW.xbm
expect_failure 1 "pair/ARROW_mask.xbm: is a directory" convert ARROW.TXT pair/ARROW.xbm
[ "$(cat pair/ARROW.xbm)" = old ] || fail "the bitmap was replaced though its mask could not be"
no_temporaries pair
# So is each pair of a batch, the others written.
expect_failure 1 "pair/ARROW_mask.xbm: is a directory" convert A.TXT ARROW.TXT Z.TXT --to xbm --out-dir pair
[ "$(cat pair/ARROW.xbm)" = old ] || fail "in a batch the bitmap was replaced though its mask could not be"
for base in A Z; do [ -s pair/$base.xbm ] && [ -s pair/${base}_mask.xbm ] || fail "the pair $base was not written"; done
no_temporaries pair

# Names with line breaks and terminal controls are shown escaped, on one line.
mkdir -p $'dir\nwith break'
for name in $'bad\nname.zzz' $'\e[2J\e[31mred.zzz' $'tab\there.zzz' 'back\slash.zzz' $'caf\xc3\xa9.zzz' $'bad\xffbyte.zzz' \
  $'\xc2\x9bcsi.zzz'; do
  expect_failure 2 ": unknown form" convert ARROW.TXT "$name"
  ! grep -q $'[\x01-\x1f\x7f]' err.log || fail "a control character reached stderr: $(cat -A err.log)"
done
grep -qF 'glyphtool: \xc2\x9bcsi.zzz: unknown form' err.log || fail "C1 control: $(cat err.log)"
expect_failure 2 'bad\nname.zzz' convert ARROW.TXT $'bad\nname.zzz'
expect_failure 2 'back\\slash.zzz' convert ARROW.TXT 'back\slash.zzz'
expect_failure 2 'café.zzz' convert ARROW.TXT $'caf\xc3\xa9.zzz'
expect_failure 2 'bad\xffbyte.zzz' convert ARROW.TXT $'bad\xffbyte.zzz'
expect_failure 1 'no\nsuch/out.c: cannot write' convert ARROW.TXT $'no\nsuch/out.c'
expect_failure 1 'in\r\x1b.txt' convert $'in\r\e.txt' out.c
expect_failure 1 'dir\nwith break: is a directory' convert ARROW.TXT $'dir\nwith break' --to c

# The longest name the file system takes is written (a temporary named after it would not fit).
longest=$(printf 'a%.0s' $(seq 253)).c
"$glyphtool" convert ARROW.TXT "$longest"
head -n 1 "$longest" | grep -q QUORBLEWICK || fail "the 255-byte name was not written"
no_temporaries

# Replacing keeps the mode, and the group where the writer may set it.
echo old > private.c && chmod 600 private.c
"$glyphtool" convert ARROW.TXT private.c
[ "$(stat -c %a private.c)" = 600 ] || fail "private.c became $(stat -c %a private.c)"
if [ "$(id -u)" = 0 ] && getent group daemon > /dev/null; then
  echo old > grouped.c && chgrp daemon grouped.c && chmod 640 grouped.c
  "$glyphtool" convert ARROW.TXT grouped.c
  [ "$(stat -c %G:%a grouped.c)" = daemon:640 ] || fail "grouped.c became $(stat -c %G:%a grouped.c)"
fi

# A read-only output is refused, as cp would ask, unless --force; forced, it stays read-only.
echo old > old.ref
for command in "convert ARROW.TXT" "transform ARROW.TXT --flip-h" "render ARROW.TXT"; do
  out=readonly.txt
  [ "${command%% *}" = render ] && out=readonly.png
  echo old > $out && chmod 444 $out
  # shellcheck disable=SC2086
  expect_failure 1 "$out: is read-only (--force replaces it)" $command $out
  cmp -s $out old.ref || fail "$command: the read-only file changed"
  # shellcheck disable=SC2086
  "$glyphtool" $command $out --force
  ! cmp -s $out old.ref && [ "$(stat -c %a $out)" = 444 ] || fail "$command --force: $(stat -c %a $out)"
  rm -f $out
done
"$glyphtool" --help | grep -q -- '--force' || fail "--help does not name --force"
no_temporaries
echo ok
