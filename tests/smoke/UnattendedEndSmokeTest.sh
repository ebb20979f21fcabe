#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on the X display it is given (run it under xvfb-run), ended by SIGTERM as a
# service stop or a session end does, at moments where a person would be shown a box. Nobody
# is there to answer one: the program must end by itself, saying on standard error what a box
# would have said, with an exit status that tells whether the rows were saved.
#   unusable-file   a FIFO at the values file's name: nothing saved, status 1, the FIFO kept
#   start-up-box    a file whose numbers overflow the first calculation: SIGTERM while its
#                   box is open saves zeros, not the numbers that failed; status 0
#   close-box       a FIFO at the values file's name and the window closed from its menu:
#                   SIGTERM while the box that says nothing was saved is open; status 1
# usage: UnattendedEndSmokeTest.sh VELMORA
set -euo pipefail

velmora=$1
title="Velmora, 4.5.1"
# Only a program that waits for a click it never gets comes near this.
exit_guard_seconds=30
# Windows may be slow to come on a loaded machine; only a broken program reaches this.
wait_seconds=120

# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

require_display
require_tools xdotool date

work=$(mktemp -d)
cleanup() {
  local status=$?
  stop_session_processes
  if [ "$status" -ne 0 ]; then
    for log in "$work"/*.log; do [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
  fi
  rm -rf "$work"
}
trap cleanup EXIT

shown() {
  xdotool search --onlyvisible --name "^$1\$"
}

# Two windows of that title on the screen: the main window and a box in front of it.
shown_twice() {
  [ "$(xdotool search --onlyvisible --name "^$1\$" | wc -l)" -ge 2 ]
}

# Closes the main window from its File menu, as a person would; the close's box comes.
close_from_the_menu() {
  local main
  main=$(shown "$title" | head -n 1)
  xdotool windowfocus --sync "$main"
  xdotool key alt+f x
  wait_for "the close's box" shown_twice "$title"
}

# run_case NAME WINDOW_TO_WAIT_FOR EXPECTED_STATUS [ACTION]: starts the program on the values
# file prepared in $work/NAME, waits for the window, runs ACTION, sends SIGTERM and waits for
# the end.
run_case() {
  local name=$1 window=$2 expected=$3 action=${4:-} status=0 started ended
  VELMORA_COMMON_APPDATA="$work/$name" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$velmora" >"$work/$name.log" 2>&1 &
  program_pid=$!
  wait_for "the window '$window' ($name)" shown "$window"
  [ -z "$action" ] || "$action"
  started=$(date +%s%N)
  kill -TERM "$program_pid"
  for _ in $(seq $((exit_guard_seconds * 10))); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null &&
    fail "$name: the program still runs ${exit_guard_seconds} s after SIGTERM: $(cat "$work/$name.log")"
  ended=$(date +%s%N)
  wait "$program_pid" || status=$?
  program_pid=""
  echo "$name: ended $(((ended - started) / 1000000)) ms after SIGTERM with status $status"
  [ "$status" -eq "$expected" ] ||
    { cat "$work/$name.log" >&2; fail "$name: status $status instead of $expected"; }
}

mkdir -m 0700 "$work/runtime"
for name in unusable-file start-up-box close-box; do mkdir -p "$work/$name/Fenwold/Free Velmora"; done

values="$work/unusable-file/Fenwold/Free Velmora/qelvin.ini"
mkfifo "$values"
run_case unusable-file "$title" 1
[ -p "$values" ] || fail "unusable-file: the FIFO was replaced"
grep -q "The debts on the screen were not saved" "$work/unusable-file.log" ||
  fail "unusable-file: nothing on standard error says why: $(cat "$work/unusable-file.log")"

values="$work/start-up-box/Fenwold/Free Velmora/qelvin.ini"
printf '[LastValues]\r\nDescription1=Huge\r\nBalance1=1E308\r\nRate1=5\r\nBalance2=1E308\r\n[GeneralValues]\r\nRun=1\r\n' >"$values"
run_case start-up-box Information 0
for line in Description1=Huge Balance1=0 Balance2=0 Run=1; do
  grep -q "^$line"$'\r$' "$values" || { od -c "$values" >&2; fail "start-up-box: $line was not saved"; }
done

values="$work/close-box/Fenwold/Free Velmora/qelvin.ini"
mkfifo "$values"
run_case close-box "$title" 1 close_from_the_menu
[ -p "$values" ] || fail "close-box: the FIFO was replaced"
grep -q "The debts on the screen were not saved" "$work/close-box.log" ||
  fail "close-box: nothing on standard error says why: $(cat "$work/close-box.log")"

echo "unattended end smoke test passed"
