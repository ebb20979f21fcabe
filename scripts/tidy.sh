#!/usr/bin/env bash
# Runs clang-tidy (the root .clang-tidy; every finding is an error) over each of our source
# files in the compilation database of a configured and built preset, two files at a time.
# The build must have run first: the generated headers (moc, configuration) are read too.
#   scripts/tidy.sh [<build folder>]     (build/default unless given)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${1:-build/default}
database="$build/compile_commands.json"
if [ ! -f "$database" ]; then
  echo "tidy: $database is missing; configure and build the preset first" >&2
  exit 1
fi

# Our files only: the generated sources under the build folder are not ours to tidy.
mapfile -t files < <(grep -o '"file": *"[^"]*"' "$database" | sed 's/"file": *"\(.*\)"/\1/' \
  | grep -E "^$root/(core|storage|platform|widgets|dialogs|app|tests|bench|fuzz)/" | sort -u)
echo "tidy: ${#files[@]} files"
printf '%s\0' "${files[@]}" \
  | xargs -0 -n 1 -P "${VELMORA_TIDY_JOBS:-2}" clang-tidy -p "$build" --quiet --warnings-as-errors='*'
echo "tidy: no findings"
