#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program as a person on Windows gets it, under Wine on the X display it is given
# (run it under RunOnVirtualDisplay.sh): in a Wine prefix of its own, the installer installs it
# silently; the installed program starts, takes two debts typed into its window and shows the
# same results as the Linux program does for them; F1 asks HTML Help for the help file; the
# rows are saved at close and are back at the next start; the main window has a minimise and
# a close button, no maximise box and a fixed frame, the About and Disclaimer dialogs no button
# and a fixed frame (read from the Motif hints Wine writes from the window styles); the silent
# uninstall removes the program and keeps the values. Then an installation through the pages,
# each taken with Enter, ends on a last page whose ticked "Run" starts the program.
#
# The program reports its results and its help requests through its logging categories
# (velmora.results, velmora.help), switched on here with Qt's logging settings file and written
# to a log file (VELMORA_LOG_FILE): a window program on Windows has no standard error. (Wine
# hands no QT_ variable of Linux to a Windows program, so QT_LOGGING_RULES cannot do it.)
# usage: InstallerEndToEndTest.sh INSTALLER TITLE
set -euo pipefail

installer=$1
title=$2

# shellcheck source-path=SCRIPTDIR source=../smoke/X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../smoke/X11Session.sh"

require_display
require_tools wine wineserver winepath xdotool xprop wmctrl openbox
[ -f "$installer" ] || fail "no installer at $installer"

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# No offers to install .NET or the browser component; Wine's HTML Help window needs the latter
# to draw a page, so the help request is checked where it reaches HTML Help.
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  stop_session_processes
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A step whose own output is silenced still says which it was when it fails.
trap 'echo "${BASH_SOURCE[0]##*/}: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR

program_folder="$WINEPREFIX/drive_c/Program Files/Fenwold/Free Velmora"
data_folder="$WINEPREFIX/drive_c/ProgramData/Fenwold/Free Velmora"
program='C:\Program Files\Fenwold\Free Velmora\velmora.exe'
uninstaller='C:\Program Files\Fenwold\Free Velmora\Uninstall.exe'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\FreeVelmora'

wineboot --init >/dev/null 2>&1
# Wine has none of the faces the window names: the Linux program's stand-in for them, so the
# window lays out as it does there.
for face in Arial Tahoma 'MS Sans Serif'; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d 'Liberation Sans' \
    /f >/dev/null
done
local_settings=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
mkdir -p "$local_settings/QtProject"
printf '[Rules]\nvelmora.*.info=true\n' >"$local_settings/QtProject/qtlogging.ini"
wineserver --wait

start_openbox "$work/openbox"

# --- install --------------------------------------------------------------------------------
wine "$installer" /S || fail "the installer ended with status $?"
# A silent installation starts nothing: a program it started would keep this wait from ending.
timeout 120 wineserver --wait ||
  fail "Wine still runs something two minutes after the silent installation: the program?"
for file in velmora.exe qelvin.chm License.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll Uninstall.exe; do
  [ -f "$program_folder/$file" ] || fail "the installer did not install $file"
done
[ -d "$data_folder" ] || fail "the installer did not make the data folder"
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
  fail "the installer left no entry in the list of installed programs"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Free Velmora.lnk" ] ||
  fail "the installer made no Start-menu shortcut"

# --- first run: type two debts, read the results, ask for help, close ----------------------
main_window() {
  xdotool search --onlyvisible --name "^$title\$" | head -n 1
}
# A line of the program's log, once the program has written it.
log_has() {
  grep -qF -- "$2" "$1"
}
results_shown() {
  log_has "$1" "velmora.results: average=\"$2\" total=\"$3\""
}

start_program() {
  local log=$1
  # Wine's drive Z: is the Linux root.
  VELMORA_LOG_FILE="Z:$log" wine "$program" &
  program_pid=$!
  wait_seconds=60 wait_for "the main window" main_window
}
# Closing the window ends the program, which saves first.
close_program() {
  local main
  main=$(main_window)
  # As the frame's close button does: the window manager asks the window to close.
  wmctrl -i -c "$main"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

first_log="$work/first-run.log"
start_program "$first_log"
main=$(main_window)
# The first start opens the help window too, which may take the keyboard: the keys wait until
# the main window has it. The window then puts the focus into row 1's description before it
# handles the keys that follow; Tab leaves each field.
has_the_keyboard() {
  xdotool windowactivate "$1" 2>/dev/null
  [ "$(xdotool getwindowfocus)" = "$1" ]
}
wait_for "the main window to take the keyboard" has_the_keyboard "$main"
xdotool type --delay 40 Card
xdotool key Tab
xdotool type --delay 40 2500
xdotool key Tab
xdotool type --delay 40 18.99
xdotool key Tab
xdotool type --delay 40 Loan
xdotool key Tab
xdotool type --delay 40 12000.50
xdotool key Tab
xdotool type --delay 40 6.5
xdotool key Tab
# The same rows give these texts in the Linux program (tests/accessibility/check_results.py).
wait_seconds=30 poll_until results_shown "$first_log" '8.653%' '$14,500.50' ||
  { cat "$first_log" >&2; fail "timed out waiting for the results of the typed rows"; }

# The first start has opened the help already; F1 asks again.
help_file='"C:\Program Files\Fenwold\Free Velmora\qelvin.chm"'
help_requests() {
  grep -cF "velmora.help: display $help_file" "$first_log" || true
}
more_help_requests_than() {
  [ "$(help_requests)" -gt "$1" ]
}
earlier=$(help_requests)
xdotool key F1
wait_seconds=30 poll_until more_help_requests_than "$earlier" ||
  { cat "$first_log" >&2; fail "F1 did not reach HTML Help with the installed help file"; }
grep -F 'velmora.help:' "$first_log" >&2

close_program
values="$data_folder/qelvin.ini"
[ -f "$values" ] || fail "no values file after the close"
for line in Description1=Card Balance1=2500 Rate1=18.99 Description2=Loan Balance2=12000.5 Rate2=6.5; do
  tr -d '\r' <"$values" | grep -qx "$line" || { cat "$values" >&2; fail "the values file lacks $line"; }
done

# --- second run: the rows are back; the windows' buttons and frames -------------------------
# Wine's Motif hints name the window's styles: the functions resize for a sizing frame
# (WS_THICKFRAME), minimise and maximise for the two boxes; the decorations a title and a
# border for a caption, the menu for the system menu (WS_SYSMENU), minimise and maximise for the
# boxes. (Wine offers the close function to every window whose class allows closing.)
func_resize=2 func_minimize=8 func_maximize=16
decor_border=2 decor_title=8 decor_menu=16 decor_minimize=32 decor_maximize=64
# usage: expect_frame WINDOW CAPTION DECORATIONS
# The functions follow from the decorations: no sizing frame, the boxes the decorations name.
expect_frame() {
  local words flags functions decorations wanted_functions
  words=$(xprop -id "$1" -notype _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS = //p' | tr -d ',')
  [ -n "$words" ] || fail "window $1 has no Motif hints"
  read -r flags functions decorations _ <<<"$words"
  echo "'$2': Motif flags $((flags)), functions $((functions)), decorations $((decorations))"
  [ "$((decorations))" -eq "$3" ] ||
    fail "'$2' has the Motif decorations $((decorations)), not $3 (border 2, title 8, menu 16, minimise 32, maximise 64)"
  wanted_functions=0
  if [ $(($3 & decor_minimize)) -ne 0 ]; then wanted_functions=$func_minimize; fi
  [ $((functions & (func_resize | func_minimize | func_maximize))) -eq "$wanted_functions" ] ||
    fail "'$2' has the Motif functions $((functions)): a sizing frame or other boxes (resize 2, minimise 8, maximise 16)"
}
dialog_window() {
  xdotool search --onlyvisible --name "^$1\$" | head -n 1 | grep .
}
no_dialog_window() {
  ! dialog_window "$1"
}
# Opens a dialog with the Help menu's mnemonic `key`, checks its frame and closes it with
# `close_key`.
check_dialog_frame() {
  local caption=$1 key=$2 close_key=$3 main id
  main=$(main_window)
  wait_for "the main window to take the keyboard" has_the_keyboard "$main"
  xdotool key --clearmodifiers alt+h "$key"
  wait_seconds=30 wait_for "the dialog '$caption'" dialog_window "$caption"
  id=$(dialog_window "$caption")
  expect_frame "$id" "$caption" $((decor_border | decor_title))
  xdotool key --clearmodifiers "$close_key"
  wait_seconds=30 wait_for "the dialog '$caption' to close" no_dialog_window "$caption"
}

second_log="$work/second-run.log"
start_program "$second_log"
wait_seconds=30 wait_for "the saved rows' results at the next start" \
  results_shown "$second_log" '8.653%' '$14,500.50'
expect_frame "$(main_window)" "$title" $((decor_border | decor_title | decor_menu | decor_minimize))
check_dialog_frame " About Velmora, 4.5.1" a Return
check_dialog_frame "Disclaimer" d alt+o
close_program

# --- uninstall ------------------------------------------------------------------------------
wine "$uninstaller" /S || fail "the uninstaller ended with status $?"
# The uninstaller runs on from a copy of itself and returns at once.
wineserver --wait
[ ! -e "$program_folder" ] || { ls -R "$program_folder" >&2; fail "the program folder is still there"; }
! wine reg query "$uninstall_key" >/dev/null 2>&1 ||
  fail "the entry in the list of installed programs is still there"
[ -f "$values" ] || fail "the uninstaller removed the values file"
echo "installed, ran twice, uninstalled; the values file stays"

# --- through the pages: licence, folder, files, and the last page's "Run" -------------------
wine "$installer" &
installer_pid=$!
# Enter takes the default button of each page (I Agree, Install, Finish); while the files are
# copied it does nothing. Pressed until the program the last page starts shows its window.
program_started_by_installer() {
  xdotool key Return
  main_window
}
wait_seconds=120 wait_for "the installer's last page to start the program" \
  program_started_by_installer
wait "$installer_pid" || fail "the installer ended with status $?"
# Started by the desktop's shell, not by this script: closed through its window and waited for
# through Wine.
wmctrl -i -c "$(main_window)"
timeout 120 wineserver --wait || fail "the program did not end after its window was closed"
echo "the installer's last page started the program"
