#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on the X display it is given (run it under xvfb-run), types a debt
# into the first row, and then ends it with SIGTERM, as a session manager or a service stop
# does, instead of closing the window. The program must end cleanly and the values file must
# hold the typed row.
# usage: SessionEndSmokeTest.sh VELMORA DRIVER
set -euo pipefail

velmora=$1
driver=$2
title="Velmora, 4.5.1"

# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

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

# The focus goes to the main window as a window manager would give it; the window puts it into
# the first description, so the keys fill row 1 and Tab leaves each field.
typing="xdotool search --sync --name '^$title\$' windowfocus --sync && sleep 0.3 &&
  xdotool type --delay 40 Rent && xdotool key Tab && xdotool type --delay 40 750 &&
  xdotool key Tab && sleep 0.3"

if ! report=$("$driver" --title "$title" --terminate --before-close "$typing" \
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
