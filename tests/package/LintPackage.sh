#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lintian on the package: every tag is shown down to the informational ones, the overridden
# ones too, and an error fails.
# usage: LintPackage.sh PACKAGE_FOLDER
set -euo pipefail

debs=("$1"/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: not one package in $1" >&2; exit 1; }
status=0
lintian --fail-on error --display-info --show-overrides "${debs[0]}" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: lintian found errors in ${debs[0]}" >&2
  exit 1
fi
echo "lintian: no errors in ${debs[0]}"
