#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as the committed .clang-format says.
# Prints the places that differ and exits non-zero; `clang-format -i FILES` mends them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bootstrap.sh

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "check_format: no C++ files found" >&2; exit 1; }
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check_format: run clang-format -i on the files above" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
