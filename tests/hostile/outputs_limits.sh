#!/usr/bin/env bash
# What a small input may ask glyphtool to make: at most 1,000 frames a cursor and 64 MiB a
# file (a sheet's picture counted before compression). Beyond them sheet, theme, animate
# and extract are refused in one line before anything is written; .ani times that no
# Xcursor delay holds are refused; memory that runs out is one line and status 1.
# Usage: outputs_limits.sh BINDIR WORKDIR
set -euo pipefail
source "$(dirname "$0")/outputs_lib.sh" "$@"
make_hostile=$(dirname "$glyphtool")/make_hostile

# nothing_written PATH...: none of the outputs exists.
nothing_written() {
  for path in "$@"; do [ ! -e "$path" ] || fail "$path was written: $(ls -ld "$path")"; done
}

# A 33 KB .ani of 4,096 steps (once a 432x327,696 sheet and a 283 MB cursor), one of
# 1,000 steps (a 66 MiB cursor at the five default sizes, a sheet of 120 MiB), and a
# config naming one picture 16,000 times (once a 1.1 GB cursor).
"$make_hostile" ani-steps 4096 steps4096.ani
"$make_hostile" ani-steps 1000 steps1000.ani
"$make_hostile" png-large 16 black.png
for _ in $(seq 16000); do echo "16 0 0 black.png 50"; done > repeats.cfg
expect_failure 1 "4096 frames, more than the 1000 a cursor may have" sheet --out sheet.png steps4096.ani
expect_failure 1 "4096 frames, more than the 1000 a cursor may have" theme --name T --out themes wait=steps4096.ani
expect_failure 1 "4096 frames, more than the 1000 a cursor may have" animate --delay 50 anim.xcursor steps4096.ani
expect_failure 1 "16000 frames, more than the 1000 a cursor may have" theme --name T --out themes wait=repeats.cfg
expect_failure 1 "the frames make 1001 frames" animate --delay 50 anim.xcursor steps1000.ani ARROW.TXT
expect_failure 1 "wait: the Xcursor file would be 66 MiB, more than the 64 MiB" theme --name T --out themes wait=steps1000.ani
expect_failure 1 "would be 66 MiB, more than the 64 MiB" animate --delay 50 anim.xcursor steps1000.ani
expect_failure 1 "1000 rows would be 120 MiB, more than the 64 MiB" sheet --out sheet.png steps1000.ani
nothing_written sheet.png themes anim.xcursor
# Within the limits all of them are made.
"$glyphtool" theme --name T --out themes --sizes 24,32 wait=steps1000.ani
"$glyphtool" animate --delay 50 anim.ani --sizes 24 steps1000.ani
"$glyphtool" sheet --out sheet.png steps4096.ani --from png 2> /dev/null && fail "a sheet of an unreadable input"
nothing_written sheet.png

# extract of a 1.2 MB Xcursor naming one 1x1 image 100,000 times (once 100,001 files).
"$make_hostile" xcursor-tiny 100000 tiny.xcursor
expect_failure 1 "size 32 has 100000 frames, more than the 1000 a cursor may have" extract tiny.xcursor --out-dir parts
nothing_written parts

# .ani times: 4,294,968 jiffies (19.9 hours, once read as 12 ms) and 0 (once 0 ms
# frames) are refused; 6 jiffies read as 100 ms.
"$make_hostile" ani-jiffies 4294968 long.ani
"$make_hostile" ani-jiffies 0 zero.ani
"$make_hostile" ani-jiffies 6 fine.ani
expect_failure 1 "step 1 lasts 4294968 jiffies; an animation's frames last 1 to 60000 milliseconds" \
  theme --name T --out times wait=long.ani
expect_failure 1 "step 1 lasts 0 jiffies" theme --name T --out times wait=zero.ani
nothing_written times
"$glyphtool" sheet --out fine.png fine.ani
"$glyphtool" theme --name T --out times --sizes 16 wait=fine.ani
"$glyphtool" extract times/T/cursors/wait --out-dir fine_parts
grep -q '^16 0 0 wait-16-1.png 100$' fine_parts/wait.cfg || fail "6 jiffies: $(cat fine_parts/wait.cfg)"

# Under a memory limit, work within the limits that still needs more memory than there is
# ends in one line and status 1, with nothing written; once an uncaught std::bad_alloc.
# (The address sanitizer reserves more address space than any such limit allows.) A theme
# of eight 900-frame cursors under 200,000 KiB; a 550-row sheet (a 70 MB picture) and a
# 62 MiB cursor under 80,000 KiB, in which a small sheet is still made.
# out_of_memory KIB OUTPUT ARGS...: glyphtool ARGS under ulimit -v KIB runs out of memory.
out_of_memory() {
  local limit=$1 output=$2 status=0
  shift 2
  (ulimit -v "$limit" && "$glyphtool" "$@" > out.log 2> err.log) || status=$?
  [ "$status" = 1 ] && [ "$(wc -l < err.log)" = 1 ] && grep -qF "glyphtool: out of memory" err.log ||
    fail "$1 under ulimit -v $limit: status $status: $(head -c 300 err.log)"
  nothing_written "$output"
}
if [ "$(nm "$glyphtool" 2> /dev/null | grep -c __asan_init)" = 0 ]; then
  "$make_hostile" ani-steps 900 steps900.ani
  "$make_hostile" ani-steps 550 steps550.ani
  cursors=()
  for name in wait watch progress left_ptr_watch half-busy clock hourglass busy; do cursors+=("$name=steps900.ani"); done
  out_of_memory 200000 memory theme --name T --out memory --sizes 24,32,48,64 "${cursors[@]}"
  out_of_memory 80000 memory.png sheet --out memory.png steps550.ani
  out_of_memory 80000 memory.xcursor animate --delay 50 memory.xcursor steps900.ani
  (ulimit -v 80000 && "$glyphtool" sheet --out small.png ARROW.TXT) || fail "a small sheet under ulimit -v 80000"
fi

no_temporaries
echo ok
