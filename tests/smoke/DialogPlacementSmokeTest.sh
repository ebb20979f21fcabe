#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The About and Disclaimer dialogs of the real program under a window manager (openbox) on the
# X display it is given (run it under xvfb-run). Each dialog is opened from the Help menu with
# the keyboard, with the main window on the screen and then partly beyond its left and top
# edges. Each must appear with its outer rectangle centred over the main window's, each
# offset half the difference of the sizes rounded toward zero, not clamped at the screen's
# edge, and stay there, kept above the main window; it closes with its OK key and is gone. With a second argument, a
# picture of the screen with each dialog over the main window is written into that folder.
# usage: DialogPlacementSmokeTest.sh VELMORA FIRST_RUN_DONE_VALUES_FILE [PICTURE_FOLDER]
set -euo pipefail

velmora=$1
values=$2
pictures=${3:-}
title="Velmora, 4.5.1"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -n "${DISPLAY:-}" ] || fail "no X display: run this under xvfb-run"
[ -x "$velmora" ] || fail "program not built: $velmora"
for tool in openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing; run scripts/bootstrap.sh"
done
if [ -n "$pictures" ]; then
  command -v import >/dev/null || fail "import is missing; run scripts/bootstrap.sh"
  mkdir -p "$pictures"
fi

work=$(mktemp -d)
wm_pid=""
program_pid=""
cleanup() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then kill "$program_pid"; fi
  if [ -n "$wm_pid" ] && kill -0 "$wm_pid" 2>/dev/null; then kill "$wm_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/Fenwold/Free Velmora" "$work/runtime" "$work/config"
chmod 0700 "$work/runtime"
# Not the first run: no help window opens beside the main window.
cp "$values" "$work/Fenwold/Free Velmora/qelvin.ini"

# Waits up to 20 s for the command to succeed.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 200); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for $what"
}

# A fresh openbox with its default settings, not the machine's.
XDG_CONFIG_HOME="$work/config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() {
  xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}
wait_for "openbox to start (its messages: $work/openbox.log)" wm_running

VELMORA_COMMON_APPDATA="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  "$velmora" >"$work/velmora.log" 2>&1 &
program_pid=$!

client_ids() {
  xprop -root -notype _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true
}
window_title() {
  xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}
# The managed window with exactly this title, shown on the screen.
viewable_id() {
  local id
  for id in $(client_ids); do
    if [ "$(window_title "$id")" = "$1" ] && xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
gone() {
  ! viewable_id "$1"
}

# The outer rectangle of a window: its client's place on the screen widened by the frame
# openbox put around it. Prints "x y width height".
outer_rect() {
  local id=$1 x y w h left right top bottom
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X:/ {x=$4}
    /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$id" -notype _NET_FRAME_EXTENTS |
    sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ',')
  [ -n "$bottom" ] || fail "window $id has no frame extents"
  echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

wait_for "the main window" viewable_id "$title"
main=$(viewable_id "$title")
sleep 1

# Opens a dialog with the Help menu's mnemonic `key`, checks its place twice, a moment apart,
# takes its picture and closes it with `close_key`.
check_dialog() {
  local caption=$1 key=$2 close_key=$3 picture=$4 id owner actions forbidden mx my mw mh dx dy dw dh ex ey lx ly
  xdotool windowactivate --sync "$main"
  read -r mx my mw mh < <(outer_rect "$main")
  xdotool key --clearmodifiers alt+h
  sleep 0.3
  xdotool key "$key"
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
  sleep 1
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

# Partly beyond the screen's left and top edges: the dialogs keep their centred place there.
xdotool windowmove --sync "$main" -400 -200 || xdotool windowmove "$main" -400 -200
sleep 0.5
read -r mx my _ _ < <(outer_rect "$main")
echo "main window moved to $mx,$my"
[ "$mx" -lt 0 ] && [ "$my" -lt 0 ] || fail "the window manager kept the main window on the screen"
check_dialog " About Velmora, 4.5.1" a Return ""
check_dialog "Disclaimer" d alt+o ""

kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/velmora.log")"
echo "dialog placement smoke test passed"
