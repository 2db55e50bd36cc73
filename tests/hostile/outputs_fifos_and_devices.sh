#!/usr/bin/env bash
# Outputs that are no regular files are written into as they are, as `cat > FILE` would:
# a FIFO keeps its reader, a device node stays a device, a link to a terminal's or a
# descriptor reaches it. Device nodes are made in the scratch folder (as root), so
# a program that replaced them could never harm the machine's own.
# Usage: outputs_fifos_and_devices.sh BINDIR WORKDIR
set -euo pipefail
source "$(dirname "$0")/outputs_lib.sh" "$@"

"$glyphtool" convert ARROW.TXT plain.c

# A FIFO: its reader gets the bytes, and it stays a FIFO.
mkfifo pipe.c
cat pipe.c > from_pipe.c &
reader=$!
"$glyphtool" convert ARROW.TXT pipe.c
# A FIFO replaced by a file would leave its reader waiting for ever.
[ -p pipe.c ] || { kill "$reader"; fail "the FIFO pipe.c was replaced by a file"; }
wait "$reader"
cmp -s plain.c from_pipe.c || fail "the FIFO's reader got other bytes"

# The standard output as a file name, on a pipe, directly and through a link.
"$glyphtool" convert ARROW.TXT /proc/self/fd/1 --to c | cmp -s - plain.c || fail "/proc/self/fd/1 on a pipe"
ln -s /proc/self/fd/1 to_stdout.c
"$glyphtool" convert ARROW.TXT to_stdout.c | cmp -s - plain.c || fail "a link to the standard output"
[ "$(readlink to_stdout.c)" = /proc/self/fd/1 ] || fail "the link to the standard output was replaced"

# The same names with the standard output a regular file: they stand for the descriptor,
# not for the file, so an appending redirection appends and the link stays. (The system's
# own /dev/stdout is never named here: a program that replaced it would harm the machine.)
echo head > appended.c
"$glyphtool" convert ARROW.TXT /proc/self/fd/1 --to c >> appended.c
[ "$(head -n 1 appended.c)" = head ] && [ "$(tail -n +2 appended.c)" = "$(cat plain.c)" ] ||
  fail "/proc/self/fd/1 appending: $(head -n 2 appended.c)"
"$glyphtool" convert ARROW.TXT to_stdout.c > redirected.c
cmp -s redirected.c plain.c || fail "a link to the standard output, redirected to a file"
[ "$(readlink to_stdout.c)" = /proc/self/fd/1 ] || fail "the link to a redirected standard output was replaced"

# Device nodes, and a link to one: they stay as they are; a full device is a failed write.
if mknod null.cur c 1 3 2> /dev/null && mknod full.c c 1 7; then
  ln -s null.cur to_null.cur
  for out in null.cur to_null.cur; do
    "$glyphtool" convert ARROW.TXT "$out"
  done
  [ -c null.cur ] || fail "the device node null.cur was replaced"
  [ -L to_null.cur ] || fail "the link to a device was replaced"
  expect_failure 1 "full.c: cannot write: No space left on device" convert ARROW.TXT full.c
  [ -c full.c ] || fail "the device node full.c was replaced"
else
  echo "not root: device nodes skipped"
fi

# A regular file behind a link is replaced as before: the link becomes the new file.
echo old > target.c
ln -s target.c via_link.c
"$glyphtool" convert ARROW.TXT via_link.c
[ -f via_link.c ] && [ ! -L via_link.c ] && cmp -s via_link.c plain.c || fail "a link to a file"
[ "$(cat target.c)" = old ] || fail "the link's target was written through"

no_temporaries
echo ok
