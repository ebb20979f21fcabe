#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a program on the X display it is given (run it under xvfb-run) as a desktop set to
# 200 % would: the X resources say 192 dots per inch for fonts, as desktop settings write them.
# usage: RunWithDesktopScale.sh PROGRAM [ARG]...
set -euo pipefail
[ -n "${DISPLAY:-}" ] || { echo "no X display: run this under xvfb-run" >&2; exit 1; }
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	192"
exec "$@"
