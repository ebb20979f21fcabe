#!/usr/bin/env bash
# Builds the Windows program and what a person on Windows installs it from, on Linux, into
# build/windows/dist/:
#   velmora-<version>-setup.exe    the installer (NSIS)
#   velmora-<version>-windows.zip  the same program folder, to unpack and run
# Both carry velmora.exe and the command-line program velmora-cli.exe.
# The first run also builds Qt and GMP for Windows into their caches (see
# scripts/build-windows-qt.sh and scripts/build-windows-gmp.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh --windows
qt_prefix=$(bash scripts/build-windows-qt.sh | tail -1)
gmp_prefix=$(bash scripts/build-windows-gmp.sh | tail -1)
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt_prefix;$gmp_prefix"
cmake --build --preset windows --target velmora_installer
ls -l build/windows/dist
