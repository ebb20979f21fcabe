#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix named by WINEPREFIX (the build folder's own),
# creating the prefix on first use. Windows get Wine's null display driver, so no X server is
# needed; Wine's debug channels and its offers to install .NET and Gecko are switched off.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX must name the prefix folder}"
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

ready="$WINEPREFIX/velmora-prefix-ready"
if [ ! -f "$ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$ready" ]; then
      wineboot --init >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
      # Wine has none of the faces the window names: the Linux program's stand-in for them,
      # so the windows lay out as they do there.
      for face in Arial Tahoma 'MS Sans Serif'; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d 'Liberation Sans' \
          /f >/dev/null 2>&1
      done
      wineserver --wait
      touch "$ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
