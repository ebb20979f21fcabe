#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velmora-cli.exe as a person on Windows gets it: in a Wine prefix of its own, the installer
# installs it silently beside velmora.exe, without touching the machine's PATH (adding the
# folder is a choice left unticked). Then the installed program: `summary` of the README's
# example prints the window's two texts; `export` of the values file the window keeps, then
# `import` of that export, leave the file byte for byte as it was, and a second export is the
# first; `consolidate` and `payoff` print the same bytes as the Linux program for the same
# files and settings (a fixed date, so today does not matter). Last, the uninstaller takes out
# of PATH the entry it recorded having added, and nothing else.
# usage: InstalledCliTest.sh INSTALLER LINUX_VELMORA_CLI
set -euo pipefail

installer=$1
linux_cli=$2
golden_inputs=$(cd "$(dirname "${BASH_SOURCE[0]}")/../cli/golden/inputs" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in wine wineserver wineboot; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ -f "$installer" ] || fail "no installer at $installer"
[ -x "$linux_cli" ] ||
  fail "no Linux velmora-cli at $linux_cli to compare with (cmake --build --preset default --target velmora-cli)"

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# The window's regional settings are the thread locale's; Wine takes it from the locale it
# starts in, and the Linux program reads the same one.
export LC_ALL=en_US.UTF-8
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# A step whose own output is silenced still says which it was when it fails.
trap 'echo "${BASH_SOURCE[0]##*/}: line $LINENO: \"$BASH_COMMAND\" failed with status $?" >&2' ERR

program_folder="$WINEPREFIX/drive_c/Program Files/Fenwold/Free Velmora"
values="$WINEPREFIX/drive_c/ProgramData/Fenwold/Free Velmora/qelvin.ini"
cli='C:\Program Files\Fenwold\Free Velmora\velmora-cli.exe'
uninstaller='C:\Program Files\Fenwold\Free Velmora\Uninstall.exe'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\FreeVelmora'
environment_key='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'

wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
wineserver --wait

machine_path() {
  wine reg query "$environment_key" /v Path | tr -d '\r' | sed -n 's/^ *Path *REG_[A-Z_]* *//p'
}
# usage: run_cli OUTPUT ARGUMENT...: the installed program's standard output into OUTPUT;
# fails the test on any status but 0.
run_cli() {
  local output=$1
  shift
  local status=0
  wine "$cli" "$@" >"$output" 2>"$work/errors" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/errors" >&2; fail "velmora-cli.exe $* ended with status $status"; }
}
# Wine's drive Z: is the Linux root.
windows_path() {
  printf 'Z:%s' "${1//\//\\}"
}

path_before=$(machine_path)
[ -n "$path_before" ] || fail "the Wine prefix has no machine PATH to compare with"

# --- install --------------------------------------------------------------------------------
wine "$installer" /S || fail "the installer ended with status $?"
timeout 120 wineserver --wait || fail "Wine still runs something two minutes after the installation"
[ -f "$program_folder/velmora-cli.exe" ] || fail "the installer did not install velmora-cli.exe"
[ -f "$program_folder/velmora.exe" ] || fail "the installer did not install velmora.exe beside it"
[ "$(machine_path)" = "$path_before" ] ||
  fail "the silent installation changed the machine's PATH: '$path_before' became '$(machine_path)'"
! wine reg query "$uninstall_key" /v PathEntry >/dev/null 2>&1 ||
  fail "the silent installation recorded a PATH entry it did not add"

# --- summary: the window's two texts --------------------------------------------------------
cd "$work"
printf 'description,balance,rate\nCredit card,2500,18.99\nCar loan,12000.50,6.5\n' >debts.csv
run_cli summary.txt summary "$(windows_path "$work/debts.csv")"
printf 'Average Interest Rate: 8.653%%\nTotal Balance: $14,500.50\n' >summary.expected
cmp summary.txt summary.expected ||
  { od -c summary.txt >&2; fail "summary does not print the window's two texts"; }

# --- export and import of the window's values file ------------------------------------------
# A values file as the window writes it (CRLF lines, ten rows, the first run noted), with the
# README's two debts.
cp "$golden_inputs/qelvin.ini" "$values"
cp "$values" values.before
run_cli rows.csv export --format csv
grep -q '^Credit card,2500' rows.csv || { cat rows.csv >&2; fail "export lacks the first row"; }
run_cli imported.txt import "$(windows_path "$work/rows.csv")"
cmp "$values" values.before ||
  { diff <(od -c values.before) <(od -c "$values") >&2 || true; fail "import of the export changed the values file"; }
run_cli rows-again.csv export --format csv
cmp rows.csv rows-again.csv || fail "a second export differs from the first"
run_cli values-summary.txt summary
cmp values-summary.txt summary.expected ||
  { cat values-summary.txt >&2; fail "summary of the values file is not the window's texts"; }

# --- consolidate and payoff: the Linux program's bytes --------------------------------------
printf 'description,balance,rate\nLoan A,5000,4.3\nLoan B,6000,2.3\n' >loans.csv
printf 'description,balance,rate,minimum\nCard,5000,18.99,100\nStore card,3000,24.99,75\n' >cards.csv
# usage: same_as_linux NAME ARGUMENT...: the last argument is the input file's name.
same_as_linux() {
  local name=$1
  shift
  local arguments=("$@")
  local input=${arguments[-1]}
  "$linux_cli" "${arguments[@]}" >"$name.linux" || fail "the Linux program failed on ${arguments[*]}"
  arguments[-1]=$(windows_path "$work/$input")
  run_cli "$name.windows" "${arguments[@]}"
  cmp "$name.linux" "$name.windows" ||
    { diff "$name.linux" "$name.windows" >&2 || true; fail "$name differs from the Linux program's"; }
  echo "$name: $(wc -c <"$name.linux") bytes, as the Linux program prints them"
}
same_as_linux consolidate consolidate --date 2020-01-01 loans.csv
same_as_linux consolidate-years consolidate --date 2013-06-30 --years 10 loans.csv
same_as_linux payoff payoff --budget 375 cards.csv
same_as_linux payoff-snowball payoff --budget 375 --order snowball cards.csv
same_as_linux payoff-csv payoff --budget 375 --format csv cards.csv
same_as_linux payoff-json payoff --budget 375 --format json cards.csv

# --- the PATH choice ticked (/ADDTOPATH): added once, recorded, and only it removed --------
folder='C:\Program Files\Fenwold\Free Velmora'
install_ticked() {
  wine "$installer" /S /ADDTOPATH || fail "the installer with /ADDTOPATH ended with status $?"
  timeout 120 wineserver --wait || fail "Wine still runs something after the installation"
}
install_ticked
[ "$(machine_path)" = "$path_before;$folder" ] ||
  fail "with the choice ticked PATH is '$(machine_path)', not '$path_before;$folder'"
# Installed again over it: the folder is on PATH already, and stays there once.
install_ticked
[ "$(machine_path)" = "$path_before;$folder" ] ||
  fail "a second ticked installation left PATH as '$(machine_path)'"
# Someone adds a folder after it that only starts like it: the uninstaller keeps that one.
wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ \
  /d "$path_before;$folder;$folder\\tools" /f >/dev/null
wine "$uninstaller" /S || fail "the uninstaller ended with status $?"
wineserver --wait
[ ! -e "$program_folder/velmora-cli.exe" ] || fail "the uninstaller left velmora-cli.exe"
[ "$(machine_path)" = "$path_before;$folder\\tools" ] ||
  fail "the uninstaller left PATH as '$(machine_path)', not '$path_before;$folder\\tools'"
echo "installed velmora-cli.exe matches the window and the Linux program; PATH as it should be"
