#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Part of InstallTest.sh, run under xvfb-run with access control off: starts openbox, then the
# installed program as its desktop entry says, as the given user, never the data folder's
# owner. Checks that the program came from the program folder through the link, that the window
# carries the class the desktop entry names and an icon, and on the first run that it found its
# help file there (the first run's help window shows the file's title); then closes the main
# window through the window manager and expects exit status 0.
# usage: RunInstalledProgram.sh WORK_FOLDER USER first|later
set -euo pipefail

work=$1
user=$2
run=$3
entry=/usr/share/applications/example.halvorn.Velmora.desktop
version=$(dpkg-query -W -f='${Version}' velmora)
title="Velmora, ${version%-*}"
help_title="Velmora Help"
# shellcheck source-path=SCRIPTDIR source=../smoke/X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../smoke/X11Session.sh"
wait_seconds=30

require_display
require_tools openbox wmctrl xprop setpriv
trap stop_session_processes EXIT

start_openbox "$work" "openbox to start"

# The user's own folders, as a desktop session would give them.
home="$work/$user/home"
runtime="$work/$user/runtime"
mkdir -p "$work/$user"
mkdir -m 0700 "$home" "$runtime"
chown "$user": "$home" "$runtime"

read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuUick]//g')"
[ "${#command[@]}" -gt 0 ] || fail "no Exec line in $entry"
echo "starting '${command[*]}' from $entry as $user ($run run)"
setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
  env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" \
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "${command[@]}" >"$work/$user/velmora.log" 2>&1 &
program_pid=$!

wait_for "the main window '$title'" window_with_title "$title"
if [ "$run" = first ]; then
  wait_for "the help window '$help_title', read from the program folder" \
    window_with_title "$help_title"
fi
main=$(window_with_title "$title")

program=$(readlink "/proc/$program_pid/exe")
[ "$program" = /usr/lib/velmora/velmora ] || fail "the running program is $program"
[ "$(stat -c %U "/proc/$program_pid")" = "$user" ] || fail "the program does not run as $user"

# The desktop matches the window to its entry by the class in WM_CLASS.
wm_class=$(xprop -id "$main" -notype WM_CLASS | sed -n 's/^WM_CLASS = //p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
echo "WM_CLASS $wm_class; the entry's StartupWMClass $entry_class"
[ -n "$entry_class" ] && [ "$wm_class" = "\"velmora\", \"$entry_class\"" ] ||
  fail "the window's class $wm_class is not the entry's $entry_class"

# Window lists and task switchers that read the window's own icon get the program's.
wm_icon=$(xprop -id "$main" _NET_WM_ICON | head -n 2)
grep -q "Icon (32 x 32)" <<<"$wm_icon" || fail "the main window carries no 32 by 32 icon: $wm_icon"

echo "closing the main window through the window manager"
close_and_expect_clean_exit "$main" "$work/$user/velmora.log"
echo "the installed program ran as $user and closed with status 0"
