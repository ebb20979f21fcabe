#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program twice on the X display it is given (run it under xvfb-run) with a
# fresh machine-wide data folder, closing it each time as a window manager's close button does.
# First start: the help window, then the main window; exit status 0; a new values file with
# exactly the expected bytes. Second start with that file: the main window alone; exit status
# 0; the file unchanged.
# usage: StartupSmokeTest.sh VELMORA DRIVER EXPECTED_VALUES_FILE
set -euo pipefail

velmora=$1
driver=$2
expected=$3
title="Velmora, 4.5.1"

# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

require_display
[ -x "$velmora" ] || fail "program not built: $velmora"
[ -x "$driver" ] || fail "driver not built: $driver"

data_root=$(mktemp -d)
trap 'rm -rf "$data_root"' EXIT
# The program never creates its folder; an installer would have.
mkdir -p "$data_root/Fenwold/Free Velmora"
values="$data_root/Fenwold/Free Velmora/qelvin.ini"
export VELMORA_COMMON_APPDATA="$data_root"
# Qt's per-user runtime folder, kept inside the test's own folder too.
runtime="$data_root/runtime"
mkdir -m 0700 "$runtime"

# Runs the program once under the driver and leaves its report in $report. The settle time
# gives a window that would open late the chance to be seen before the close.
start() {
  local label=$1
  if ! report=$("$driver" --title "$title" --close --settle-ms 1000 \
    --timeout-ms 30000 --exit-timeout-ms 10000 \
    --env "VELMORA_COMMON_APPDATA=$data_root" --env QT_QPA_PLATFORM=xcb --env "XDG_RUNTIME_DIR=$runtime" \
    -- "$velmora"); then
    fail "$label: the driver could not see the program through (its message is above)"
  fi
  echo "$label:"
  while IFS= read -r line; do
    echo "  $line"
  done <<<"$report"
}

field() {
  sed -n "s/^$1=//p" <<<"$report"
}

windows() {
  field window
}

# The titles in $seen, each quoted, for a failure message.
seen_titles() {
  if [ "${#seen[@]}" -eq 0 ]; then
    echo none
  else
    printf "'%s' " "${seen[@]}"
  fi
}

check_clean_exit() {
  local label=$1 exit_status
  exit_status=$(field exit)
  [ "$exit_status" = "0" ] || fail "$label: the program ended with exit status '$exit_status', not 0"
}

check_values_file() {
  local label=$1
  [ -f "$values" ] || fail "$label: no values file was written at $values"
  if ! cmp -s "$expected" "$values"; then
    echo "expected bytes:" >&2
    od -c "$expected" >&2
    echo "written bytes:" >&2
    od -c "$values" >&2
    fail "$label: the values file differs from the fresh file (31 keys, empty descriptions, numbers 0, Run=1, CR LF)"
  fi
}

start "first start"
check_clean_exit "first start"
mapfile -t seen < <(windows)
[ "${#seen[@]}" -eq 2 ] ||
  fail "first start: expected the help window and then the main window, saw ${#seen[@]} window(s): $(seen_titles)"
[ "${seen[0]}" != "$title" ] ||
  fail "first start: the main window appeared before the help window"
[ "${seen[1]}" = "$title" ] ||
  fail "first start: the second window is '${seen[1]}', not the main window"
check_values_file "first start"

start "second start"
check_clean_exit "second start"
mapfile -t seen < <(windows)
if [ "${#seen[@]}" -ne 1 ] || [ "${seen[0]}" != "$title" ]; then
  fail "second start: expected the main window alone, saw ${#seen[@]} window(s): $(seen_titles)"
fi
check_values_file "second start"

echo "startup smoke test passed"
