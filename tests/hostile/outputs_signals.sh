#!/usr/bin/env bash
# SIGTERM and SIGINT while glyphtool writes: the temporary being written goes, the files
# already there stay. The run is caught with a temporary complete: an XBM pair whose
# bitmap, named by the user, is a FIFO with no reader keeps glyphtool waiting, its mask's
# temporary written. (A FIFO under a name glyphtool makes up, as in --out-dir, is refused.)
# Then what a kill -9 leaves: the next run into the folder removes exactly its own kind of
# leftover and nothing else.
# Usage: outputs_signals.sh BINDIR WORKDIR
set -euo pipefail
source "$(dirname "$0")/outputs_lib.sh" "$@"
set -m  # background jobs take SIGINT as a terminal's foreground job would

cp ARROW.TXT FIRST.TXT
for signal in TERM INT; do
  rm -rf batch && mkdir batch
  "$glyphtool" convert FIRST.TXT --to xbm --out-dir batch
  mkfifo batch/ARROW.xbm
  "$glyphtool" convert ARROW.TXT batch/ARROW.xbm 2> err.log &
  pid=$!
  # ARROW's mask written to its temporary, the bitmap waiting for the FIFO's reader.
  caught() { [ -f batch/FIRST_mask.xbm ] && [ -n "$(find batch -name '.glyph-tmp-*')" ]; }
  for _ in $(seq 200); do
    caught && break
    sleep 0.05
  done
  caught || { kill -KILL "$pid" 2> /dev/null || true; fail "SIG$signal: no temporary appeared"; }
  kill -s "$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" = $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status $status"
  no_temporaries batch
  [ -f batch/FIRST.xbm ] && [ -f batch/FIRST_mask.xbm ] || fail "SIG$signal: the finished outputs went: $(ls -A batch)"
  [ -p batch/ARROW.xbm ] && [ ! -e batch/ARROW_mask.xbm ] || fail "SIG$signal: $(ls -lA batch)"
done

# Leftovers of killed runs: only a file named exactly as a temporary, of a process that no
# longer runs, not linked elsewhere and over a minute old, is removed.
rm -rf left && mkdir left
sh -c 'exit 0' &
dead=$!
wait "$dead"
hex=0123456789abcdef
leftover=left/.glyph-tmp-$dead-$hex
touch -d '2 minutes ago' "$leftover"
kept=(left/.glyph-tmp-$$-$hex left/.glyph-tmp-$dead-${hex}0 left/.glyph-tmp-$dead-0123456789abcdeX
  left/.glyph-tmp-0$dead-$hex left/.glyph-tmp-$dead-$hex.c left/.glyph-tmp-$dead-fedcba9876543210
  left/.glyph-tmp-$dead-1111111111111111 left/.glyph-tmp-$dead-2222222222222222)
for name in "${kept[@]:0:5}"; do touch -d '2 minutes ago' "$name"; done
touch "${kept[5]}"                                        # recent
ln -s ../ARROW.TXT "${kept[6]}" && touch -h -d '2 minutes ago' "${kept[6]}"  # a link
touch -d '2 minutes ago' left/elsewhere && ln left/elsewhere "${kept[7]}"  # two links
"$glyphtool" convert ARROW.TXT left/arrow.c
[ ! -e "$leftover" ] || fail "the leftover of a dead process stayed"
for name in "${kept[@]}"; do
  [ -e "$name" ] || [ -L "$name" ] || fail "$name was removed"
done
echo ok
