#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on the X display it is given (run it under xvfb-run), types a debt
# into the first row, and then ends it with SIGTERM, as a session manager or a service stop
# does, instead of closing the window. The program must end cleanly and the values file must
# hold the typed row.
# usage: SessionEndSmokeTest.sh VELMORA DRIVER
# (The driver runs it again as SessionEndSmokeTest.sh --type-row to do the typing.)
set -euo pipefail

velmora=${1:-}
driver=${2:-}
title="Velmora, 4.5.1"

# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

# The Help menu open: the program's drop-down window, shown. Tooltips are popups too, but of
# another type.
help_menu_open() {
  local id
  for id in $(xdotool search --onlyvisible --classname '^velmora$'); do
    xprop -id "$id" -notype _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DROPDOWN_MENU && return 0
  done
  return 1
}
help_menu_closed() {
  ! help_menu_open
}

# The focus goes to the main window as a window manager would give it; the window puts it into
# the first description when it handles that focus, before the keys that follow it, so the
# keys fill row 1 and Tab leaves each field. xdotool ends once the X server has taken its keys,
# but SIGTERM does not pass through the X server: the program could read it before the keys.
# So the Help menu is opened with the keyboard after them: the program handles keys in their
# order, so the menu appears only once every key before it has reached the fields. Escape
# closes it again before the signal is sent.
type_row() {
  local main
  main=$(xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
  xdotool windowfocus --sync "$main"
  xdotool type --delay 40 Rent
  xdotool key Tab
  xdotool type --delay 40 750
  xdotool key Tab
  xdotool key alt+h
  wait_for "the Help menu to open after the typed keys" help_menu_open
  xdotool key Escape
  wait_for "the Help menu to close" help_menu_closed
}
# The driver runs the typing through this script again, as its command before the close.
if [ "${1:-}" = --type-row ]; then
  type_row
  exit 0
fi

require_display
command -v xdotool >/dev/null || fail "xdotool is not installed (scripts/bootstrap.sh installs it)"

data_root=$(mktemp -d)
trap 'rm -rf "$data_root"' EXIT
mkdir -p "$data_root/Fenwold/Free Velmora"
values="$data_root/Fenwold/Free Velmora/qelvin.ini"
# Not the first run: no help window to take the keys.
printf '[GeneralValues]\r\nRun=1\r\n' >"$values"
runtime="$data_root/runtime"
mkdir -m 0700 "$runtime"

if ! report=$("$driver" --title "$title" --terminate --before-close "'$0' --type-row" \
  --timeout-ms 30000 --exit-timeout-ms 10000 \
  --env "VELMORA_COMMON_APPDATA=$data_root" --env QT_QPA_PLATFORM=xcb --env "XDG_RUNTIME_DIR=$runtime" \
  -- "$velmora"); then
  fail "the driver could not see the program through (its message is above)"
fi
echo "$report"
exit_status=$(sed -n 's/^exit=//p' <<<"$report")
[ "$exit_status" = "0" ] || fail "after SIGTERM the program ended with '$exit_status', not 0"
grep -q $'^Description1=Rent\r$' "$values" || { od -c "$values" >&2; fail "the typed description was not saved"; }
grep -q $'^Balance1=750\r$' "$values" || { od -c "$values" >&2; fail "the typed balance was not saved"; }
grep -q $'^Run=1\r$' "$values" || fail "the first-run flag was lost"
echo "session end smoke test passed"
