#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The About and Disclaimer dialogs of the real program under a window manager (openbox) on the
# X display it is given (run it under xvfb-run). Each dialog is opened from the Help menu with
# the keyboard, with the main window on the screen and then partly beyond its left and top
# edges. Each must appear with its outer rectangle centred over the main window's, each
# offset half the difference of the sizes rounded toward zero, not clamped at the screen's
# edge, and stay there, kept above the main window; it closes with its OK key and is gone. With a second argument, a
# picture of the screen with each dialog over the main window is written into that folder.
# Switching to another program and back through the main window while About is open must
# leave About in front and active, the main window inactive.
# usage: DialogPlacementSmokeTest.sh VELMORA FIRST_RUN_DONE_VALUES_FILE [PICTURE_FOLDER]
set -euo pipefail

velmora=$1
values=$2
pictures=${3:-}
title="Velmora, 4.5.1"
# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

require_display
[ -x "$velmora" ] || fail "program not built: $velmora"
require_tools openbox xdotool xprop xwininfo xmessage
if [ -n "$pictures" ]; then
  require_tools import
  mkdir -p "$pictures"
fi

work=$(mktemp -d)
other_pid=""
cleanup() {
  if [ -n "$other_pid" ]; then kill "$other_pid" 2>/dev/null || true; fi
  stop_session_processes
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/Fenwold/Free Velmora" "$work/runtime"
chmod 0700 "$work/runtime"
# Not the first run: no help window opens beside the main window.
cp "$values" "$work/Fenwold/Free Velmora/qelvin.ini"

start_openbox "$work"

VELMORA_COMMON_APPDATA="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  "$velmora" >"$work/velmora.log" 2>&1 &
program_pid=$!

active_window() {
  xprop -root -notype _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*'
}
is_active() {
  [ "$(($(active_window)))" -eq "$(($1))" ]
}
framed() {
  xprop -id "$1" -notype _NET_FRAME_EXTENTS | grep -q '^_NET_FRAME_EXTENTS = '
}

wait_for "the main window" viewable_id "$title"
main=$(viewable_id "$title")
wait_for "openbox to frame the main window" framed "$main"

# Opens a dialog with the Help menu's mnemonic `key`, checks its place when it is shown and
# again once openbox has made it the active window, the last thing it does for a new window;
# takes its picture and closes it with `close_key`.
check_dialog() {
  local caption=$1 key=$2 close_key=$3 picture=$4 id owner actions forbidden mx my mw mh dx dy dw dh ex ey lx ly
  xdotool windowactivate --sync "$main"
  read -r mx my mw mh < <(outer_rect "$main")
  # The menu takes the second key once it is open: Qt keeps the keys in their order.
  xdotool key --clearmodifiers alt+h "$key"
  wait_for "the dialog '$caption'" viewable_id "$caption"
  id=$(viewable_id "$caption")
  read -r dx dy dw dh < <(outer_rect "$id")
  # Bash division rounds toward zero, as the program's does.
  ex=$((mx + (mw - dw) / 2))
  ey=$((my + (mh - dh) / 2))
  echo "main window at $mx,$my size ${mw}x${mh}; '$caption' at $dx,$dy size ${dw}x${dh}"
  [ "$dx" -eq "$ex" ] && [ "$dy" -eq "$ey" ] ||
    fail "'$caption' appeared at $dx,$dy instead of $ex,$ey"
  owner=$(xprop -id "$id" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)
  [ -n "$owner" ] && [ "$((owner))" -eq "$((main))" ] ||
    fail "'$caption' is not kept above the main window (WM_TRANSIENT_FOR: ${owner:-none})"
  actions=$(xprop -id "$id" -notype _NET_WM_ALLOWED_ACTIONS)
  for forbidden in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
    if grep -q "$forbidden" <<<"$actions"; then fail "the window manager allows $forbidden on '$caption'"; fi
  done
  wait_for "'$caption' to be active" is_active "$id"
  read -r lx ly _ _ < <(outer_rect "$id")
  [ "$lx" -eq "$dx" ] && [ "$ly" -eq "$dy" ] ||
    fail "'$caption' was moved from $dx,$dy to $lx,$ly after it appeared"
  if [ -n "$pictures" ] && [ -n "$picture" ]; then
    import -window root "$pictures/$picture"
    echo "picture written to $pictures/$picture"
  fi
  xdotool key --clearmodifiers "$close_key"
  wait_for "the dialog '$caption' to close" gone "$caption"
}

check_dialog " About Velmora, 4.5.1" a Return about.png
check_dialog "Disclaimer" d alt+o disclaimer.png

# Away to another program and back through the main window, as its taskbar button does:
# About, still open, must be in front of both and the active window, not the main window.
# Lower in the list is higher on the screen.
stacking_place() {
  local place=0 id
  for id in $(xprop -root -notype _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do
    place=$((place + 1))
    if [ "$((id))" -eq "$(($1))" ]; then echo "$place"; return 0; fi
  done
  fail "window $1 is not in the stacking list"
}
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+h a
wait_for "the About dialog" viewable_id " About Velmora, 4.5.1"
about=$(viewable_id " About Velmora, 4.5.1")
wait_for "About to be active" is_active "$about"
xmessage -title "Another program" "Another program" >/dev/null 2>&1 &
other_pid=$!
# Its toolkit names the window in WM_NAME only.
other_shown() {
  xdotool search --onlyvisible --name '^Another program$' | head -n 1 | grep .
}
wait_for "another program's window" other_shown
other=$(other_shown)
xdotool windowactivate "$other"
wait_for "the other program to be active" is_active "$other"
xdotool windowactivate "$main" 2>/dev/null || true
wait_for "About to be active again" is_active "$about"
is_active "$main" && fail "the main window is active while About is open"
[ "$(stacking_place "$about")" -gt "$(stacking_place "$main")" ] &&
  [ "$(stacking_place "$about")" -gt "$(stacking_place "$other")" ] ||
  fail "About is not in front after switching back: $(xprop -root _NET_CLIENT_LIST_STACKING)"
echo "About is in front and active after switching away and back"
kill "$other_pid"
other_pid=""
xdotool key --clearmodifiers Return
wait_for "the About dialog to close" gone " About Velmora, 4.5.1"

# Partly beyond the screen's left and top edges: the dialogs keep their centred place there.
xdotool windowmove --sync "$main" -400 -200 || xdotool windowmove "$main" -400 -200
moved_off() {
  local x y
  read -r x y _ _ < <(outer_rect "$main")
  [ "$x" -lt 0 ] && [ "$y" -lt 0 ]
}
# The check below says where it is when it does not come there.
poll_until moved_off || true
read -r mx my _ _ < <(outer_rect "$main")
echo "main window moved to $mx,$my"
[ "$mx" -lt 0 ] && [ "$my" -lt 0 ] || fail "the window manager kept the main window on the screen"
check_dialog " About Velmora, 4.5.1" a Return ""
check_dialog "Disclaimer" d alt+o ""

kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/velmora.log")"
echo "dialog placement smoke test passed"
