#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the program's icon (resources/icons/velmora.svg) into a hicolor icon theme tree:
# SIZExSIZE/apps/NAME.png for every size a desktop asks for, and scalable/apps/NAME.svg, the
# drawing itself. The build runs it; nothing it writes is kept in the repository.
# usage: make-icons.sh ICON.svg NAME OUTPUT_FOLDER
set -euo pipefail

svg=$1
name=$2
out=$3
sizes=(16 32 48 64 128)

command -v rsvg-convert >/dev/null ||
  { echo "rsvg-convert is missing (Debian package librsvg2-bin); run scripts/bootstrap.sh" >&2; exit 1; }

for size in "${sizes[@]}"; do
  mkdir -p "$out/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --format png \
    --output "$out/${size}x${size}/apps/$name.png" "$svg"
done
mkdir -p "$out/scalable/apps"
cp "$svg" "$out/scalable/apps/$name.svg"
