#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program on a private X display with private session and accessibility buses
# and runs check_status_bar.py against it. Status 77 (a tool missing) counts as skipped.
# usage: run-status-bar-check.sh PROGRAM SITE_NAME
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
site_name=$2

if [ "${VELMORA_A11Y_INSIDE:-}" != 1 ]; then
  for tool in xvfb-run dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing" >&2
      exit 77
    fi
  done
  if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: python3-pyatspi is missing" >&2
    exit 77
  fi
  export VELMORA_A11Y_INSIDE=1
  exec timeout 120 xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/Fenwold/Free Velmora" "$work/runtime"
chmod 0700 "$work/runtime"
printf '[GeneralValues]\r\nRun=1\r\n' >"$work/Fenwold/Free Velmora/qelvin.ini"
export XDG_RUNTIME_DIR=$work/runtime

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb VELMORA_COMMON_APPDATA=$work \
  "$program" >"$work/program.log" 2>&1 &
pids+=($!)
if ! /usr/bin/python3 "$here/check_status_bar.py" "$site_name"; then
  cat "$work/program.log" >&2
  exit 1
fi
