#!/usr/bin/env bash
# Builds the Windows program and what a person on Windows installs it from, on Linux, into
# build/windows/dist/:
#   velmora-<version>-setup.exe    the installer (NSIS)
#   velmora-<version>-windows.zip  the same program folder, to unpack and run
# The first run also builds Qt for Windows into its cache (see scripts/build-windows-qt.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh --windows
qt_prefix=$(bash scripts/build-windows-qt.sh | tail -1)
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt_prefix"
cmake --build --preset windows --target velmora_installer
ls -l build/windows/dist
