#!/usr/bin/env bash
# Fails when two paths of the repository (files or folders) differ only by letter case: on a
# case-insensitive file system, as Windows' usually is, one would overwrite the other.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files --cached --others --exclude-standard)
else
  files=$(find . -path ./build -prune -o -type f -print | sed 's|^\./||')
fi

# Every file and every folder above it, each once.
paths=$(awk -F/ '{ p = $1; print p; for (i = 2; i <= NF; i++) { p = p "/" $i; print p } }' \
  <<<"$files" | sort -u)
clashes=$(tr '[:upper:]' '[:lower:]' <<<"$paths" | sort | uniq -d)
if [ -n "$clashes" ]; then
  echo "check-path-case: paths that differ only by letter case:" >&2
  while IFS= read -r clash; do
    grep -ix -F -- "$clash" <<<"$paths" | sed 's/^/  /' >&2
  done <<<"$clashes"
  exit 1
fi
echo "check-path-case: no two paths differ only by letter case"
