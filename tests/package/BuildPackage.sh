#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package of a build folder into an empty output folder, so the checks that
# follow see this build's package alone.
# usage: BuildPackage.sh CPACK BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail

cpack=$1
build=$2
out=$3

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out"
ls "$out"/*.deb
