#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in an X session (run it under xvfb-run) whose session manager is the tests'
# own. The session asks for a checkpoint, then for a logout that is cancelled, then for a
# checkpoint again: each time the program must save without showing anything and go on
# running. Then the logout is carried out: the program must end with status 0, its rows saved.
# Then again with a FIFO at the values file's name, which no save may replace: the program
# must answer each request that it did not save, cancel the logout it could interact in, and
# end with status 1.
# usage: SessionManagerSmokeTest.sh VELMORA SESSION_MANAGER
set -euo pipefail

velmora=$1
manager=$2
title="Velmora, 4.5.1"
# Windows may be slow to come on a loaded machine; only a broken program reaches this.
wait_seconds=120

# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

require_display
require_tools xdotool stat

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/Fenwold/Free Velmora"
mkdir -p "$folder"
mkdir -m 0700 "$work/runtime"
values="$folder/qelvin.ini"
printf '[LastValues]\r\nDescription1=Rent\r\nBalance1=750\r\nRate1=4.5\r\n[GeneralValues]\r\nRun=1\r\n' >"$values"

# start_session DATA_FOLDER: the session manager, starting the program on that data folder.
start_session() {
  coproc SESSION {
    "$manager" --env "VELMORA_COMMON_APPDATA=$1" --env QT_QPA_PLATFORM=xcb \
      --env "XDG_RUNTIME_DIR=$work/runtime" --env "ICEAUTHORITY=$work/iceauthority" \
      -- "$velmora" 2>"$work/program.log"
  }
  # Bash unsets SESSION_PID as soon as it reaps the session manager, which can come before
  # the final wait; the saved id still reaches the exit status bash keeps for it.
  session_pid=$SESSION_PID
}

# end_session EXPECTED_EXIT: carries out the logout and waits for the program's end.
end_session() {
  local line
  echo die >&"${SESSION[1]}"
  while :; do
    line=$(next_line "the program was to end")
    case $line in
    closed) ;;
    exit=*) break ;;
    *) cat "$work/program.log" >&2; fail "at the session's end: '$line'" ;;
    esac
  done
  [ "$line" = "exit=$1" ] || { cat "$work/program.log" >&2; fail "the end: '$line' instead of 'exit=$1'"; }
  # Standard input closed: the session manager ends.
  eval "exec ${SESSION[1]}>&-"
  wait "$session_pid"
}

# Every wait has a bound that only a broken program reaches.
next_line() {
  local line
  if ! read -r -t 60 -u "${SESSION[0]}" line; then
    cat "$work/program.log" >&2
    fail "the session manager said nothing more while $1"
  fi
  echo "$line"
}

expect_line() {
  local expected=$1 what=$2 line
  line=$(next_line "$what")
  [ "$line" = "$expected" ] || { cat "$work/program.log" >&2; fail "$what: '$line' instead of '$expected'"; }
}

main_window_shown() {
  xdotool search --onlyvisible --name "^$title\$"
}

# A save replaces the file by a new one, so its inode changes; the rows must be in it.
expect_saved_since() {
  local inode=$1 what=$2
  [ "$(stat -c %i "$values")" != "$inode" ] || fail "$what: the values file was not saved"
  grep -q $'^Description1=Rent\r$' "$values" || { od -c "$values" >&2; fail "$what: the description was not saved"; }
  grep -q $'^Balance1=750\r$' "$values" || { od -c "$values" >&2; fail "$what: the balance was not saved"; }
  grep -q $'^Run=1\r$' "$values" || fail "$what: the first-run flag was lost"
}

# request WHAT COMMAND...: sends the commands, expects one finished save, and the program
# still running with its window.
request_and_expect_running() {
  local what=$1 inode command
  shift
  inode=$(stat -c %i "$values")
  for command in "$@"; do echo "$command" >&"${SESSION[1]}"; done
  expect_line "save-done=1" "$what"
  expect_saved_since "$inode" "$what"
  main_window_shown >/dev/null || fail "$what: the main window is gone"
}

start_session "$work"
expect_line registered "the program joined the session"
wait_for "the main window" main_window_shown

request_and_expect_running "a checkpoint" checkpoint
request_and_expect_running "a logout" shutdown
echo cancel >&"${SESSION[1]}"
# Only a program that is still in the session can answer this one.
request_and_expect_running "a checkpoint after the cancelled logout" checkpoint

inode=$(stat -c %i "$values")
end_session 0
expect_saved_since "$inode" "the session's end"

unsaved="$work/unsaved"
mkdir -p "$unsaved/Fenwold/Free Velmora"
mkfifo "$unsaved/Fenwold/Free Velmora/qelvin.ini"
start_session "$unsaved"
expect_line registered "the program joined the session again"
wait_for "the main window" main_window_shown
echo checkpoint >&"${SESSION[1]}"
expect_line "save-done=0" "a checkpoint that could not save"
main_window_shown >/dev/null || fail "the main window is gone after a checkpoint that could not save"
echo shutdown >&"${SESSION[1]}"
expect_line "interact-request" "a logout that could not save"
expect_line "interact-done=cancel" "a logout that could not save"
expect_line "save-done=0" "a logout that could not save"
echo cancel >&"${SESSION[1]}"
main_window_shown >/dev/null || fail "the main window is gone after the cancelled logout"
end_session 1
[ -p "$unsaved/Fenwold/Free Velmora/qelvin.ini" ] || fail "the FIFO was replaced"
grep -q "The debts on the screen were not saved" "$work/program.log" ||
  fail "nothing on standard error says why: $(cat "$work/program.log")"
echo "session manager smoke test passed"
