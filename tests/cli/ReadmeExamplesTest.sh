#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the command-line examples of the README as a reader would type them after the Run
# command: every line of an `sh` block that begins with "$ " is a command, the lines below it
# up to the next command or the block's end are what it must print. The commands run one
# after the other in one empty folder, through bash with pipefail, with the built velmora-cli
# first on the path and a data folder of their own; each must end with status 0 and print
# exactly the lines shown. Blocks without a "$ " line (the Run and Test commands) are not run.
# usage: ReadmeExamplesTest.sh README VELMORA_CLI
set -euo pipefail

readme=$1
cli=$2

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -f "$readme" ] || fail "no README at $readme"
[ -x "$cli" ] || fail "program not built: $cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/data/Fenwold/Free Velmora"

# The examples as records: "C<TAB>command" for a command, "O<TAB>line" for a line it prints
# (only below a command of the same block).
awk '
  /^```sh[[:space:]]*$/ { in_block = 1; command = 0; next }
  /^```/ { in_block = 0; next }
  !in_block { next }
  /^\$ / { command = 1; print "C\t" substr($0, 3); next }
  command { print "O\t" $0 }
' "$readme" >"$work/examples"

count=$(grep -c '^C' "$work/examples" || true)
[ "$count" -gt 0 ] || fail "no command-line example (a \"\$ \" line in an sh block) in $readme"

PATH="$(dirname "$cli"):$PATH"
export PATH
export VELMORA_COMMON_APPDATA="$work/data"
[ "$(command -v velmora-cli)" = "$cli" ] || fail "velmora-cli on the path is $(command -v velmora-cli), not $cli"

failures=0
run_example() {
  local command=$1 expected=$2 status=0
  (cd "$work/run" && bash -o pipefail -c "$command") >"$work/actual" 2>"$work/errors" || status=$?
  printf '%s' "$expected" >"$work/expected"
  if [ "$status" -ne 0 ]; then
    echo "FAIL: \$ $command ended with status $status: $(cat "$work/errors")" >&2
    failures=$((failures + 1))
  elif ! diff -u --label shown --label printed "$work/expected" "$work/actual" >&2; then
    echo "FAIL: \$ $command printed other lines than the README shows (above)" >&2
    failures=$((failures + 1))
  else
    echo "ok: \$ $command"
  fi
}

command=""
expected=""
while IFS=$'\t' read -r kind text; do
  if [ "$kind" = C ]; then
    if [ -n "$command" ]; then run_example "$command" "$expected"; fi
    command=$text
    expected=""
  else
    expected+="$text"$'\n'
  fi
done <"$work/examples"
run_example "$command" "$expected"

[ "$failures" -eq 0 ] || fail "$failures of the README's $count command-line examples do not run as shown"
echo "all $count command-line examples of the README run as shown"
