# SPDX-License-Identifier: MIT
# Helpers shared by the scripts that run the real program on an X display: sourced, not run.
# A script that starts openbox or the program keeps their ids in wm_pid and program_pid so
# stop_session_processes can end what is still running.
# shellcheck shell=bash

wm_pid=""
program_pid=""

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

require_display() {
  [ -n "${DISPLAY:-}" ] || fail "no X display: run this under xvfb-run"
}

require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing; run scripts/bootstrap.sh"
  done
}

# Runs the command until it succeeds, for up to $wait_seconds (20 unless the script sets it);
# returns 1 when it never did, so the caller can say what it found instead.
poll_until() {
  for _ in $(seq $((${wait_seconds:-20} * 10))); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# As poll_until, but fails the test when the time is up.
wait_for() {
  local what=$1
  shift
  poll_until "$@" || fail "timed out waiting for $what"
}

wm_running() {
  xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# A fresh openbox with its default settings, not the machine's: its settings folder, the log
# and caches it would keep in the user's home (shared with every other openbox there), and its
# messages are kept in FOLDER. Returns once it manages the display; fails at once, with its
# messages and status, if it ends before. WHAT names that wait.
# usage: start_openbox FOLDER [WHAT]
start_openbox() {
  local folder=$1 status=0
  mkdir -p "$folder/config" "$folder/cache"
  XDG_CONFIG_HOME="$folder/config" XDG_CACHE_HOME="$folder/cache" openbox --sm-disable \
    >"$folder/openbox.log" 2>&1 &
  wm_pid=$!
  if poll_until wm_running_or_ended && wm_running; then return 0; fi
  # The folder is gone once the script cleans up: its messages are shown here.
  cat "$folder/openbox.log" >&2
  if ! kill -0 "$wm_pid" 2>/dev/null; then
    wait "$wm_pid" || status=$?
    wm_pid=""
    fail "openbox ended with status $status before it managed the display"
  fi
  fail "timed out waiting for ${2:-openbox to start}"
}

wm_running_or_ended() {
  wm_running || ! kill -0 "$wm_pid" 2>/dev/null
}

stop_session_processes() {
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then kill "$program_pid"; fi
  if [ -n "$wm_pid" ] && kill -0 "$wm_pid" 2>/dev/null; then kill "$wm_pid"; fi
}

# The managed top-level windows, as the window manager lists them.
client_ids() {
  xprop -root -notype _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' || true
}

window_title() {
  xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'
}

# The first managed window with exactly this title.
# The id of the managed window with exactly this title, shown on the screen.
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
# Whether no managed window with this title is shown any more.
gone() {
  ! viewable_id "$1"
}
window_with_title() {
  local id
  for id in $(client_ids); do
    if [ "$(window_title "$id")" = "$1" ]; then echo "$id"; return 0; fi
  done
  return 1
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

# Closes the window as the window manager's close button does; the program ($program_pid)
# must then end within 10 s with status 0. LOG, the program's output, is shown when it fails.
# usage: close_and_expect_clean_exit WINDOW_ID LOG
close_and_expect_clean_exit() {
  local id=$1 log=$2 status=0
  wmctrl -i -c "$id"
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end after the close"; fi
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || { cat "$log" >&2; fail "the program ended with status $status"; }
}
