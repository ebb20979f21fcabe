#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the accessibility checks of run_checks.py against the real program, on a private X
# display (Xvfb) with a private D-Bus session bus and the accessibility bus of at-spi2-core,
# and stops every process it started, whatever happens.
# usage: run-accessibility-checks.sh PROGRAM [CHECK_NAME ...]
# Exit status: 0 all checks passed, 1 a check failed, 77 a needed tool is missing (skip).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3 # the system's interpreter, which has pyatspi
limit_seconds=${VELMORA_A11Y_TIMEOUT:-120}

skip() {
  echo "SKIP: $* (scripts/bootstrap.sh installs what is missing)" >&2
  exit 77
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Inside the private session bus: start the accessibility bus, wait until it answers, run
# the checks.
if [ "${1:-}" = "--on-session-bus" ]; then
  shift
  "$launcher" --launch-immediately &
  bus_launcher=$!
  trap 'kill "$bus_launcher" 2>/dev/null || true' EXIT
  # Asking only whether the name is owned starts no second launcher.
  for _ in $(seq 100); do
    if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
      break
    fi
    kill -0 "$bus_launcher" 2>/dev/null || fail "at-spi-bus-launcher ended at once"
    sleep 0.1
  done
  cd "$here"
  # No compiled modules written into the source tree.
  PYTHONDONTWRITEBYTECODE=1 "$python" "$here/run_checks.py" "$@"
  exit
fi

program=${1:-}
[ -n "$program" ] || fail "usage: $0 PROGRAM [CHECK_NAME ...]"
shift
[ -x "$program" ] || fail "program not built: $program"
# The checks run from this folder, so a path relative to the caller's would not reach it.
program=$(realpath "$program")
for tool in Xvfb dbus-run-session dbus-send timeout; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
[ -x "$launcher" ] || skip "at-spi2-core's bus launcher is missing"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"
locale -a 2>/dev/null | grep -qix 'en_US.utf8' || skip "the en_US.UTF-8 locale is not generated"

work=$(mktemp -d)
xvfb=
checks=
cleanup() {
  # The checks run under timeout, which leads a process group of its own: the bus, the
  # registry, the program and the interpreter all end with it.
  if [ -n "$checks" ]; then
    kill -TERM -- "-$checks" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb chooses a free display itself and writes its number once it accepts clients.
# -noreset: a short-lived client leaving must not reset the server under the next one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display within 10 s"

mkdir -m 0700 "$work/runtime"
status=0
DISPLAY=":$(head -n 1 "$work/display")" XDG_RUNTIME_DIR="$work/runtime" \
  LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
  timeout --kill-after=5 "$limit_seconds" \
  dbus-run-session -- "$0" --on-session-bus "$program" "$work" "$@" &
checks=$!
wait "$checks" || status=$?
if [ "$status" -eq 124 ]; then
  echo "FAIL: the accessibility checks took longer than $limit_seconds s" >&2
  status=1
fi
exit "$status"
