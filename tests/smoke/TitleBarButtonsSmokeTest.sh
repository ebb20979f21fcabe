#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The title-bar buttons of the real program's windows under a window manager (openbox or
# metacity) on the X display it is given (run it under xvfb-run). The main window asks for a
# window menu, a minimise and a close button and no maximise; the About and Disclaimer dialogs
# for a fixed frame with a title and no button at all. Checked in what the program tells the
# window manager (the Motif hints) and in what the window manager then allows
# (_NET_WM_ALLOWED_ACTIONS). Openbox draws the buttons of its theme whatever a program asks and
# takes from the Motif hints only the frame's parts, so there only maximising and resizing are
# refused; metacity follows the hints for every button.
# usage: TitleBarButtonsSmokeTest.sh openbox|metacity VELMORA FIRST_RUN_DONE_VALUES_FILE
set -euo pipefail

manager=$1
velmora=$2
values=$3
title="Velmora, 4.5.1"
# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

require_display
[ -x "$velmora" ] || fail "program not built: $velmora"
require_tools "$manager" xdotool xprop xwininfo

work=$(mktemp -d)
cleanup() {
  stop_session_processes
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/Fenwold/Free Velmora" "$work/runtime" "$work/config" "$work/cache"
chmod 0700 "$work/runtime"
# Not the first run: no help window opens beside the main window.
cp "$values" "$work/Fenwold/Free Velmora/qelvin.ini"

case $manager in
  openbox) start_openbox "$work" ;;
  metacity)
    # Its default settings, not the machine's.
    XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" metacity --sm-disable \
      >"$work/metacity.log" 2>&1 &
    wm_pid=$!
    if ! { poll_until wm_running_or_ended && wm_running; }; then
      cat "$work/metacity.log" >&2
      fail "metacity did not manage the display"
    fi
    ;;
  *) fail "unknown window manager: $manager" ;;
esac

VELMORA_COMMON_APPDATA="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  "$velmora" >"$work/velmora.log" 2>&1 &
program_pid=$!

# The window manager states the allowed actions once it manages the window.
has_allowed_actions() {
  xprop -id "$1" -notype _NET_WM_ALLOWED_ACTIONS | grep -q '_NET_WM_ACTION_'
}

# The Motif hints' flags, functions and decorations, as three numbers.
motif_hints() {
  local words
  words=$(xprop -id "$1" -notype _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS = //p' | tr -d ',')
  [ -n "$words" ] || fail "window $1 has no Motif hints"
  read -r flags functions decorations _ <<<"$words"
  echo "$((flags)) $((functions)) $((decorations))"
}

# Motif's bits (MwmUtil.h).
hints_functions=1 hints_decorations=2
func_resize=2 func_move=4 func_minimize=8 func_maximize=16 func_close=32
decor_border=2 decor_resizeh=4 decor_title=8 decor_menu=16 decor_minimize=32 decor_maximize=64

# usage: expect_bits WHAT VALUE SET_BITS CLEAR_BITS
expect_bits() {
  local what=$1 value=$2 set=$3 clear=$4
  [ $((value & set)) -eq "$set" ] && [ $((value & clear)) -eq 0 ] ||
    fail "$what is $value: wanted the bits $set set and $clear clear"
}

# usage: expect_actions WINDOW CAPTION "ALLOWED..." "REFUSED..."
expect_actions() {
  local actions action
  actions=$(xprop -id "$1" -notype _NET_WM_ALLOWED_ACTIONS)
  echo "$manager allows '$2': ${actions#*= }"
  for action in $3; do
    grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" || fail "$manager does not allow $action on '$2'"
  done
  for action in $4; do
    if grep -q "_NET_WM_ACTION_$action\b" <<<"$actions"; then fail "$manager allows $action on '$2'"; fi
  done
}

wait_for "the main window" viewable_id "$title"
main=$(viewable_id "$title")
wait_for "$manager to manage the main window" has_allowed_actions "$main"

read -r flags functions decorations < <(motif_hints "$main")
expect_bits "the main window's Motif flags" "$flags" $((hints_functions | hints_decorations)) 0
expect_bits "the main window's Motif functions" "$functions" \
  $((func_move | func_minimize | func_close)) $func_maximize
expect_bits "the main window's Motif decorations" "$decorations" \
  $((decor_border | decor_title | decor_menu | decor_minimize)) $decor_maximize
expect_actions "$main" "$title" "MINIMIZE CLOSE MOVE" "MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE"

# Opens a dialog with the Help menu's mnemonic `key`, checks what it asks and is allowed, and
# closes it with `close_key`.
check_dialog() {
  local caption=$1 key=$2 close_key=$3 id refused="MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE"
  xdotool windowactivate --sync "$main"
  xdotool key --clearmodifiers alt+h "$key"
  wait_for "the dialog '$caption'" viewable_id "$caption"
  id=$(viewable_id "$caption")
  wait_for "$manager to manage '$caption'" has_allowed_actions "$id"
  read -r flags functions decorations < <(motif_hints "$id")
  expect_bits "the Motif flags of '$caption'" "$flags" $((hints_functions | hints_decorations)) 0
  expect_bits "the Motif functions of '$caption'" "$functions" $func_move \
    $((func_resize | func_minimize | func_maximize | func_close))
  expect_bits "the Motif decorations of '$caption'" "$decorations" \
    $((decor_border | decor_title)) $((decor_resizeh | decor_menu | decor_minimize | decor_maximize))
  if [ "$manager" = metacity ]; then refused="$refused MINIMIZE CLOSE"; fi
  expect_actions "$id" "$caption" "MOVE" "$refused"
  xdotool key --clearmodifiers "$close_key"
  wait_for "the dialog '$caption' to close" gone "$caption"
}

check_dialog " About Velmora, 4.5.1" a Return
check_dialog "Disclaimer" d alt+o

kill -0 "$program_pid" 2>/dev/null || fail "the program ended: $(cat "$work/velmora.log")"
echo "title-bar buttons smoke test passed under $manager"
