#!/usr/bin/env bash
# Writes shapes in the C or Pascal form, wraps each in a small program that prints the
# hot spot and the 32 words, builds it with the real compiler, runs it and compares.
# Usage: compile_peer.sh c|pas WRITER COMPILER WORKDIR. Exit 77 (skipped) without compiler.
set -euo pipefail
form=$1 writer=$2 compiler=$3 work=$4
command -v "$compiler" >/dev/null 2>&1 || { echo "no $compiler: skipped"; exit 77; }
rm -rf "$work" && mkdir -p "$work" && cd "$work"

# Names: the usual one, exactly 16 characters, and one past the 16 columns.
names=(arrow sixteen_letters_ a_cursor_name_past_sixteen)
for seed in 0 1 2 3 4 5; do
  name=${names[$((seed % 3))]}
  if [ "$form" = c ]; then
    expected=$("$writer" c "$name" "$seed" SHAPE.C)
    { cat SHAPE.C
      printf '#include <stdio.h>\r\n'
      printf 'int main(void) {\r\n  int k;\r\n  printf("%%d %%d", hotrow, hotcol);\r\n'
      printf '  for (k = 0; k < 32; ++k) printf(" %%u", (unsigned)%s[k] & 0xFFFFu);\r\n' "$name"
      printf '  printf("\\n");\r\n  return 0;\r\n}\r\n'
    } > PEER.C
    # An upper-case .C is C++ to the driver unless told otherwise.
    "$compiler" -std=c99 -Wall -Wextra -pedantic -Werror -x c PEER.C -o peer
  else
    expected=$("$writer" pas "$name" "$seed" SHAPE.PAS)
    { head -n 6 SHAPE.PAS
      printf 'begin\r\n'
      tail -n +7 SHAPE.PAS
      printf "write(hotrow, ' ', hotcol);\r\n"
      for k in $(seq 0 31); do printf "write(' ', %s[%d]);\r\n" "$name" "$k"; done
      printf 'writeln;\r\nend.\r\n'
    } > PEER.PAS
    "$compiler" -vew -opeer PEER.PAS >compile.log 2>&1 || { cat compile.log; exit 1; }
  fi
  actual=$(./peer | tr -d '\r')
  if [ "$actual" != "$expected" ]; then
    echo "seed $seed, name $name: the compiled program printed"
    echo "  $actual"
    echo "instead of"
    echo "  $expected"
    exit 1
  fi
  echo "seed $seed ($name): ok"
done
