#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format (the root
# .clang-format) makes of it, and names the file. `clang-format -i <file>` mends it.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' \
  | while read -r f; do [ -f "$f" ] && echo "$f"; done)
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: the files above are not formatted; run clang-format -i on them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
