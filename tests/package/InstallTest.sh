#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian package on this machine with apt, starts the installed program from its
# desktop entry as an ordinary user on a virtual display with a window manager, closes it
# through the window manager and finds its values file in the data folder; does the same as a
# second user, whose save must replace the first one's file, and runs velmora-cli summary as
# that user on the file just saved; then removes and purges the
# package and checks that nothing of it is left. It changes the machine, so it runs only as
# root where CI=true says the machine may be changed; elsewhere it says why it skipped.
# A data folder already on the machine is moved aside for the test and put back afterwards.
# usage: InstallTest.sh PACKAGE.deb EXPECTED_VALUES_FILE
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
package=velmora
data_parent=/var/lib/Fenwold
data_folder="$data_parent/Free Velmora"

skip() {
  echo "package install test skipped: $*"
  exit 0
}
fail() {
  echo "FAIL: package install test: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] ||
  skip "it installs and removes a package as root, and runs as $(id -un)"
[ "${CI:-}" = true ] ||
  skip "it installs, runs and purges the package on this machine, which only CI=true allows"
[ $# -eq 2 ] || fail "usage: InstallTest.sh PACKAGE.deb EXPECTED_VALUES_FILE"
deb=$(realpath "$1")
expected=$(realpath "$2")
[ -f "$deb" ] || fail "no package at $1"
[ -f "$expected" ] || fail "no expected values file at $2"

work=$(mktemp -d)
chmod 0755 "$work"
aside=""
installed_by_test=0
cleanup() {
  if [ "$installed_by_test" -eq 1 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$package" >>"$work/apt.log" 2>&1 || true
  fi
  if [ -n "$aside" ]; then
    rm -rf "$data_folder"
    mkdir -p "$data_parent"
    mv "$aside" "$data_folder"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

apt_get() {
  if ! DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" >>"$work/apt.log" 2>&1; then
    cat "$work/apt.log" >&2
    fail "apt-get $* failed"
  fi
}
state() {
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true
}

if [ -n "$(state)" ] && [ "$(state)" != "unknown ok not-installed" ]; then
  echo "removing the $package package already on this machine ($(state))"
  apt_get purge "$package"
fi
had_parent=0
if [ -e "$data_parent" ]; then had_parent=1; fi
if [ -e "$data_folder" ] || [ -L "$data_folder" ]; then
  aside="$data_parent/.velmora-install-test.$$"
  mv "$data_folder" "$aside"
  echo "the data folder on this machine is kept aside at $aside during the test"
fi

echo "installing $deb"
apt_get install --no-install-recommends "$deb"
installed_by_test=1
[ "$(state)" = "install ok installed" ] || fail "after the install dpkg says '$(state)'"
dpkg-query -L "$package" | sort >"$work/files"

# The data folder as the program's shared-save rules need it.
[ -d "$data_folder" ] && [ ! -L "$data_folder" ] || fail "the install made no data folder $data_folder"
read -r mode owner < <(stat -c '%a %U' "$data_folder")
[ "$mode" = 777 ] && [ "$owner" = root ] ||
  fail "the data folder is mode $mode owned by $owner, not 777 owned by root"
[ -z "$(ls -A "$data_folder")" ] || fail "the new data folder is not empty"

# The installed program, started from its desktop entry by two ordinary users in turn: the
# second one's save replaces the file the first one left, which the folder's mode must allow.
values="$data_folder/qelvin.ini"
run_as() {
  local user=$1 run=$2 mode owner
  # -noreset: the server does not reset, turning clients away, each time its last one leaves.
  if ! xvfb-run -a -s "-ac -noreset -screen 0 1024x768x24" \
    bash "$here/RunInstalledProgram.sh" "$work" "$user" "$run" >"$work/run.log" 2>&1; then
    cat "$work/run.log" >&2
    fail "the installed program did not run as expected for $user"
  fi
  cat "$work/run.log"
  [ -f "$values" ] && [ ! -L "$values" ] || fail "no values file at $values after $user's run"
  read -r mode owner < <(stat -c '%a %U' "$values")
  [ "$mode" = 666 ] && [ "$owner" = "$user" ] ||
    fail "after $user's run the values file is mode $mode owned by $owner, not 666 owned by $user"
  cmp -s "$expected" "$values" || fail "after $user's run the values file does not hold the first run's values"
  echo "values file saved by $user: $values"
}
run_as nobody first
run_as daemon later

# The command-line program, from the search path, reads the file the window just saved as the
# same user and gives the texts of the window's empty table with United States settings: named
# (a missing file would fail) and as its default input, the same file.
[ "$(readlink -f /usr/bin/velmora-cli)" = /usr/lib/velmora/velmora-cli ] ||
  fail "/usr/bin/velmora-cli does not lead to /usr/lib/velmora/velmora-cli"
for input in "$values" ""; do
  if ! summary=$(setpriv --reuid=daemon --regid="$(id -g daemon)" --clear-groups \
    env -i PATH=/usr/local/bin:/usr/bin:/bin LC_ALL=en_US.UTF-8 \
    velmora-cli summary ${input:+"$input"} 2>&1); then
    fail "velmora-cli summary ${input:-(default input)} failed as daemon: $summary"
  fi
  [ "$summary" = $'Average Interest Rate: 0.000%\nTotal Balance: $0.00' ] ||
    fail "velmora-cli summary ${input:-(default input)} gave: $summary"
  echo "velmora-cli summary ${input:-(default input)} as daemon: $(tr '\n' ';' <<<"$summary")"
done
bash "$here/CheckCliLinkage.sh" /usr/lib/velmora/velmora-cli ||
  fail "the installed velmora-cli links more than Qt Core and the runtimes"

echo "removing $package"
apt_get remove "$package"
[ "$(state)" = "deinstall ok config-files" ] || fail "after the removal dpkg says '$(state)'"
while IFS= read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then fail "$path is still there after the removal"; fi
done <"$work/files"
[ -f "$values" ] || fail "the removal took the values file; only a purge may"

echo "purging $package"
apt_get purge "$package"
installed_by_test=0
[ -z "$(state)" ] || [ "$(state)" = "unknown ok not-installed" ] ||
  fail "after the purge dpkg says '$(state)'"
while IFS= read -r path; do
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    # A folder stays while another package owns it or something not of this package is in it
    # (the caches the desktop's triggers keep in the icon and entry folders).
    if [ -z "$(dpkg-query -S "$path" 2>/dev/null)" ] && [ -z "$(ls -A "$path")" ]; then
      fail "the purge left the empty folder $path"
    fi
  elif [ -e "$path" ] || [ -L "$path" ]; then
    fail "$path is still there after the purge"
  fi
done <"$work/files"
[ ! -e "$data_folder" ] || fail "the purge left the data folder $data_folder"
if [ "$had_parent" -eq 0 ] && [ -z "$aside" ] && [ -e "$data_parent" ]; then
  fail "the purge left $data_parent, which the install made"
fi
if compgen -G "/var/lib/dpkg/info/$package.*" >/dev/null; then
  fail "dpkg still keeps $(echo /var/lib/dpkg/info/$package.*)"
fi
echo "package install test passed: installed, ran, removed and purged; nothing of it is left"
