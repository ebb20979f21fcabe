#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on a virtual X display of its own, as `xvfb-run -a -s ARGS COMMAND` does, but
# lets Xvfb pick a free display number itself (-displayfd). xvfb-run -a picks the number from
# the lock files before the server claims it, so two tests started together can pick the same
# one; here any number of tests run side by side.
# usage: RunOnVirtualDisplay.sh [-a] [-s "SERVER ARGS"] COMMAND [ARG...]
set -euo pipefail

server_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    -a) shift ;;
    -s) read -r -a server_args <<<"$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [-a] [-s SERVER_ARGS] COMMAND [ARG...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The server writes its display number to the pipe once it accepts clients; if it dies first,
# the pipe closes and the read ends with nothing. Without -noreset it resets whenever its last
# client leaves and turns away whoever connects meanwhile: a window manager still starting when
# the first query of it (xprop) has come and gone could not open the display.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -noreset "${server_args[@]}" 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display=""
read -r display <"$work/display" || true
if [ -z "$display" ]; then
  echo "RunOnVirtualDisplay: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
  exit 1
fi

status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
