#!/usr/bin/env bash
# Bootstraps the machine, builds the program and the command-line program, and starts the
# program. The machine-wide data folder is prepared the way an installer would: created once,
# writable by every user of the machine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset default
cmake --build --preset default --target velmora velmora-cli

data_root="${VELMORA_COMMON_APPDATA:-/var/lib}"
data_folder="$data_root/Fenwold/Free Velmora"
if [ ! -d "$data_folder" ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" install -d -m 0777 "$data_folder"
fi

exec ./build/default/bin/velmora
