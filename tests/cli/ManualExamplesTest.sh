#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the EXAMPLES of the manual page as a reader would type them: every line between .nf
# and .fi of that section is a command, its roff escapes (\-) undone. They run one after the
# other in one folder holding the files the examples name (the golden inputs), through bash
# with pipefail, with the built velmora-cli first on the path, a data folder of their own
# holding the window's values file and a runtime folder; each must end with status 0 and
# write nothing on standard error.
# usage: ManualExamplesTest.sh MANUAL_PAGE VELMORA_CLI INPUTS_FOLDER
set -euo pipefail

manual=$1
cli=$2
inputs=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -f "$manual" ] || fail "no manual page at $manual"
[ -x "$cli" ] || fail "program not built: $cli"
[ -d "$inputs" ] || fail "no input folder at $inputs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run" "$work/data/Fenwold/Free Velmora"
mkdir -m 700 "$work/runtime"
cp "$inputs"/*.csv "$inputs"/*.json "$work/run/"
cp "$inputs/qelvin.ini" "$work/data/Fenwold/Free Velmora/qelvin.ini"

awk '
  /^\.SH / { in_section = ($0 == ".SH EXAMPLES"); next }
  in_section && /^\.nf/ { in_block = 1; next }
  in_section && /^\.fi/ { in_block = 0; next }
  in_block { gsub(/\\-/, "-"); print }
' "$manual" >"$work/examples"

count=$(grep -c . "$work/examples" || true)
[ "$count" -gt 0 ] || fail "no example in the EXAMPLES section of $manual"

PATH="$(dirname "$cli"):$PATH"
export PATH
export VELMORA_COMMON_APPDATA="$work/data"
export XDG_RUNTIME_DIR="$work/runtime"
export LC_ALL=C.UTF-8

failures=0
while IFS= read -r command; do
  status=0
  (cd "$work/run" && bash -o pipefail -c "$command") >"$work/out" 2>"$work/errors" </dev/null || status=$?
  if [ "$status" -ne 0 ] || [ -s "$work/errors" ]; then
    echo "FAIL: $command ended with status $status: $(cat "$work/errors")" >&2
    failures=$((failures + 1))
  else
    echo "ok: $command"
  fi
done <"$work/examples"

[ "$failures" -eq 0 ] || fail "$failures of the manual page's $count examples do not run"
echo "all $count examples of the manual page run"
