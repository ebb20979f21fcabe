#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's first start under a window manager (openbox) on the X display it is
# given (run it under xvfb-run): the help window and the main window appear; the main window,
# frame included, is wholly on the screen and centred on it within one pixel, tells the
# window manager a fixed size, offers no maximise or resize, minimises and comes back in
# place; the help window leaves part of the main window in view. Closed through the window
# manager, the program ends with status 0. With a second argument, a picture of the screen
# with both windows is written there.
# usage: WindowManagerSmokeTest.sh VELMORA [SCREENSHOT.png]
set -euo pipefail

velmora=$1
screenshot=${2:-}
title="Velmora, 4.5.1"
# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

require_display
[ -x "$velmora" ] || fail "program not built: $velmora"
require_tools openbox wmctrl xdotool xprop xwininfo

work=$(mktemp -d)
cleanup() {
  stop_session_processes
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/Fenwold/Free Velmora" "$work/runtime"
chmod 0700 "$work/runtime"

start_openbox "$work"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

VELMORA_COMMON_APPDATA="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  "$velmora" >"$work/velmora.log" 2>&1 &
program_pid=$!

two_windows_viewable() {
  local id ids
  ids=$(client_ids)
  [ "$(wc -w <<<"$ids")" -eq 2 ] || return 1
  for id in $ids; do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' || return 1
  done
}

# Openbox tells each window the size of the frame it put around it.
both_framed() {
  local id
  for id in $(client_ids); do
    xprop -id "$id" -notype _NET_FRAME_EXTENTS | grep -q '^_NET_FRAME_EXTENTS = ' || return 1
  done
}

# A window, frame included, wholly on the screen.
on_screen() {
  local x y w h
  read -r x y w h < <(outer_rect "$1")
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_width" ] &&
    [ $((y + h)) -le "$screen_height" ]
}

# Both windows wholly on the screen, the main one centred on it within one pixel: where the
# program and openbox are to put them once both have settled.
placed() {
  local id x y w h off_x off_y
  for id in $(client_ids); do
    on_screen "$id" || return 1
  done
  read -r x y w h < <(outer_rect "$main")
  off_x=$((2 * x + w - screen_width))
  off_y=$((2 * y + h - screen_height))
  [ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ]
}

wait_for "the main window" window_with_title "$title"
wait_for "the help window and the main window to be shown" two_windows_viewable
wait_for "openbox to frame both windows" both_framed
main=$(window_with_title "$title")
# The checks below say how far off they are when they do not come there.
poll_until placed || true

help=""
for id in $(client_ids); do
  if [ "$id" != "$main" ]; then help=$id; fi
done
read -r mx my mw mh < <(outer_rect "$main")
read -r hx hy hw hh < <(outer_rect "$help")
echo "screen ${screen_width}x${screen_height}"
echo "main window (frame included) at $mx,$my size ${mw}x${mh}"
echo "help window '$(window_title "$help")' (frame included) at $hx,$hy size ${hw}x${hh}"

[ "$mx" -ge 0 ] && [ "$my" -ge 0 ] && [ $((mx + mw)) -le "$screen_width" ] &&
  [ $((my + mh)) -le "$screen_height" ] || fail "the main window is not wholly on the screen"
off_x=$((2 * mx + mw - screen_width))
off_y=$((2 * my + mh - screen_height))
[ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ] ||
  fail "the main window is not centred: its centre is off by $((off_x / 2)),$((off_y / 2)) pixels"

[ "$hx" -ge 0 ] && [ "$hy" -ge 0 ] && [ $((hx + hw)) -le "$screen_width" ] &&
  [ $((hy + hh)) -le "$screen_height" ] || fail "the help window is not wholly on the screen"
if [ "$hx" -le "$mx" ] && [ "$hy" -le "$my" ] && [ $((hx + hw)) -ge $((mx + mw)) ] &&
  [ $((hy + hh)) -ge $((my + mh)) ]; then
  fail "the help window covers the whole main window"
fi

# A fixed size: the client's minimum and maximum size hints are equal.
hints=$(xprop -id "$main" WM_NORMAL_HINTS)
min=$(sed -n 's/.*program specified minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
max=$(sed -n 's/.*program specified maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
[ -n "$min" ] && [ "$min" = "$max" ] || fail "no fixed size in the size hints: $hints"
[ "${min%% by *}" -eq 658 ] || fail "the client is $min pixels, not 658 wide"

# What openbox lets the person do with the window.
actions=$(xprop -id "$main" -notype _NET_WM_ALLOWED_ACTIONS)
for forbidden in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
  if grep -q "$forbidden" <<<"$actions"; then fail "the window manager allows $forbidden"; fi
done
grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" || fail "the window manager does not allow minimising"

if [ -n "$screenshot" ]; then
  import -window root "$screenshot"
  echo "screenshot written to $screenshot"
fi

# Minimise, then restore: the window comes back where it was.
xdotool windowminimize "$main"
wait_for "the main window to be minimised" bash -c "xwininfo -id $main | grep -q 'Map State: IsUnMapped'"
wmctrl -i -a "$main"
wait_for "the main window to come back" bash -c "xwininfo -id $main | grep -q 'Map State: IsViewable'"
back_in_place() {
  local x y
  read -r x y _ _ < <(outer_rect "$main")
  [ "$x" -eq "$mx" ] && [ "$y" -eq "$my" ]
}
if ! poll_until back_in_place; then
  read -r rx ry _ _ < <(outer_rect "$main")
  fail "restored at $rx,$ry instead of $mx,$my"
fi

close_and_expect_clean_exit "$main" "$work/velmora.log"

echo "window manager smoke test passed"
