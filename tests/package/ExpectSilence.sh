#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a checker and passes only when it succeeds and prints nothing: desktop-file-validate
# reports warnings and hints with a zero status.
# usage: ExpectSilence.sh COMMAND [ARGUMENT...]
set -uo pipefail

output=$("$@" 2>&1)
status=$?
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
  echo "FAIL: $* (status $status)" >&2
  echo "$output" >&2
  exit 1
fi
echo "$* passed"
