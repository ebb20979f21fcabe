#!/usr/bin/env bash
# Runs clang-tidy (the root .clang-tidy and a folder's own; every finding is an error) over each
# of our source files in the compilation database of a configured and built preset, one on each
# core (VELMORA_TIDY_JOBS=N: N at a time), skipping files whose clean result is remembered for
# exactly the same input (scripts/tidy.py).
# The build must have run first: the generated headers (moc, configuration) are read too.
#   scripts/tidy.sh [<build folder>]     (build/default unless given)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
exec python3 scripts/tidy.py "${1:-build/default}"
