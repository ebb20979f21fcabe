#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A web link of the real program that nothing opens rings the display's bell once, on the X
# display it is given (run it under xvfb-run), under openbox. The link is the Online Resources
# menu's "Suggestion Box", chosen with the keyboard. Twice: with no desktop opener (xdg-open)
# on the path at all, and with a stand-in opener that opens the first address it is given and
# refuses the second, so the first choice must stay silent and the second ring once.
# usage: RefusedLinkSmokeTest.sh VELMORA BELL_WATCHER FIRST_RUN_DONE_VALUES_FILE
set -euo pipefail

velmora=$1
watcher=$2
values=$3
title="Velmora, 4.5.1"
# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

require_display
[ -x "$velmora" ] || fail "program not built: $velmora"
[ -x "$watcher" ] || fail "bell watcher not built: $watcher"
require_tools openbox wmctrl xdotool xprop

work=$(mktemp -d)
watcher_pid=""
cleanup() {
  if [ -n "$watcher_pid" ]; then kill "$watcher_pid" 2>/dev/null || true; fi
  stop_session_processes
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/Fenwold/Free Velmora" "$work/runtime" "$work/no-opener" "$work/opener"
chmod 0700 "$work/runtime"
# Not the first run: no help window opens beside the main window.
cp "$values" "$work/Fenwold/Free Velmora/qelvin.ini"

# Opens the first address, refuses every later one; each call's address is kept, one a line,
# as the last thing before it answers.
cat >"$work/opener/xdg-open" <<EOF
#!/bin/sh
status=0
[ -f "$work/opener-calls" ] && status=1
echo "\$1" >>"$work/opener-calls"
exit \$status
EOF
chmod +x "$work/opener/xdg-open"

start_openbox "$work"

"$watcher" >"$work/bells" &
watcher_pid=$!
wait_for "the bell watcher to listen" grep -q '^ready$' "$work/bells"

bells() {
  grep -c '^bell$' "$work/bells" || true
}
has_bells() {
  [ "$(bells)" -ge "$1" ]
}
opener_calls() {
  [ -f "$work/opener-calls" ] && [ "$(wc -l <"$work/opener-calls")" -ge "$1" ]
}

# usage: start_program PATH
start_program() {
  PATH="$1" VELMORA_COMMON_APPDATA="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "$velmora" >"$work/velmora.log" 2>&1 &
  program_pid=$!
  wait_for "the main window" window_with_title "$title"
  main=$(window_with_title "$title")
}
choose_suggestion_box() {
  xdotool windowactivate --sync "$main"
  xdotool key --clearmodifiers alt+o s
}

# Without any opener: the choice rings the bell once.
start_program "$work/no-opener"
choose_suggestion_box
wait_for "the bell for a link without an opener" has_bells 1
close_and_expect_clean_exit "$main" "$work/velmora.log"
[ "$(bells)" -eq 1 ] || fail "a link without an opener rang the bell $(bells) times"
echo "a link without an opener rang the bell once"

# With the stand-in: the first choice is opened, silently; the second is refused and rings.
# The first opener has ended before the second starts, so a ring for it would come first.
start_program "$work/opener:/usr/bin:/bin"
choose_suggestion_box
wait_for "the opener to be given the first address" opener_calls 1
choose_suggestion_box
wait_for "the opener to be given the second address" opener_calls 2
wait_for "the bell for the refused link" has_bells 2
close_and_expect_clean_exit "$main" "$work/velmora.log"
[ "$(bells)" -eq 2 ] || fail "an opened and a refused link rang the bell $(($(bells) - 1)) times"
grep -q '^https://' "$work/opener-calls" || fail "the opener was given: $(cat "$work/opener-calls")"
echo "an opened link stayed silent, a refused one rang the bell once"
echo "refused link smoke test passed"
