#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on the X display it is given (run it under xvfb-run), its data folder on a
# 64 KiB memory file system that is full: a row is typed and the window closed. The save must
# fail without touching the old file (byte for byte, no temporary file left), a message box
# must say so, and once it is answered the program must end with status 0.
# The file system is mounted in a mount namespace of this script's own (as root, or as any
# user where user namespaces are allowed); where there is none the test is skipped (77).
# usage: FullDiskSmokeTest.sh VELMORA DRIVER
set -euo pipefail

velmora=$1
driver=$2
title="Velmora, 4.5.1"

# shellcheck source-path=SCRIPTDIR source=X11Session.sh
source "$(dirname "${BASH_SOURCE[0]}")/X11Session.sh"

require_display
command -v xdotool >/dev/null || fail "xdotool is not installed (scripts/bootstrap.sh installs it)"

if [ "${VELMORA_FULL_DISK_NAMESPACE:-}" != 1 ]; then
  export VELMORA_FULL_DISK_NAMESPACE=1
  for namespace in "--mount --propagation private" "--user --map-root-user --mount"; do
    # shellcheck disable=SC2086 # the options are meant to split
    if unshare $namespace true 2>/dev/null; then
      exec unshare $namespace "$0" "$@"
    fi
  done
  echo "SKIP: this system allows no private mount namespace"
  exit 77
fi

work=$(mktemp -d)
data_root=$work/data
mkdir -p "$data_root"
cleanup() {
  umount "$data_root" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mount -t tmpfs -o size=64k,mode=0777 tmpfs "$data_root" || fail "the memory file system could not be mounted"
folder="$data_root/Fenwold/Free Velmora"
mkdir -p "$folder"
values="$folder/qelvin.ini"
# Not the first run, so no help window takes the keys; a section of its own must survive too.
printf '[LastValues]\r\nDescription1=Rent\r\nBalance1=750\r\nRate1=0\r\n[GeneralValues]\r\nRun=1\r\n[Kept]\r\nNote=kept\r\n' >"$values"
cp "$values" "$work/old"
# Every block taken: the save has no room for its new file.
if dd if=/dev/zero of="$data_root/filler" bs=4k 2>/dev/null; then
  fail "the memory file system did not fill up"
fi
runtime="$work/runtime"
mkdir -m 0700 "$runtime"

# The focus goes to the main window as a window manager would give it; the window puts it
# into the first description when it handles that focus, before the keys that follow it.
# The close needs no pause either: xdotool ends only once the X server has taken its keys, and
# the driver sends the close through the X server after that, so the program reads the close
# after the keys. A watcher started here waits for the error box (titled "Information", as
# every error box of the program), notes that it came and answers it once it has the focus.
typing="main=\$(xdotool search --sync --onlyvisible --name '^$title\$' | head -n 1) &&
  xdotool windowfocus --sync \"\$main\" &&
  xdotool key ctrl+a && xdotool type --delay 40 Car && xdotool key Tab &&
  { for attempt in \$(seq 1 200); do
      box=\$(xdotool search --onlyvisible --name '^Information\$' | head -n 1 || true);
      if [ -n \"\$box\" ]; then
        echo \"\$box\" >'$work/box' && xdotool windowfocus --sync \"\$box\" &&
          xdotool key Return; break;
      fi;
      sleep 0.1;
    done; } >/dev/null 2>&1 &"

if ! report=$("$driver" --title "$title" --close --before-close "$typing" \
  --timeout-ms 30000 --exit-timeout-ms 20000 \
  --env "VELMORA_COMMON_APPDATA=$data_root" --env QT_QPA_PLATFORM=xcb \
  --env "XDG_RUNTIME_DIR=$runtime" -- "$velmora"); then
  fail "the driver could not see the program through (its message is above)"
fi
echo "$report"
[ -s "$work/box" ] || fail "no message box appeared when the save failed"
exit_status=$(sed -n 's/^exit=//p' <<<"$report")
[ "$exit_status" = "0" ] || fail "after the failed save the program ended with '$exit_status', not 0"
cmp "$work/old" "$values" || { od -c "$values" >&2; fail "the old values file changed"; }
leftovers=$(find "$folder" -mindepth 1 ! -name qelvin.ini)
[ -z "$leftovers" ] || fail "files left beside the values file: $leftovers"
echo "full disk smoke test passed"
