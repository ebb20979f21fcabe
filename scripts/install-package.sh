#!/usr/bin/env bash
# Bootstraps the machine, builds the program, makes its Debian package (cpack --preset deb,
# into build/package/) and installs that package with apt, which brings what it depends on.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset default
cmake --build --preset default
rm -rf build/package
cpack --preset deb

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
packages=(build/package/velmora_*.deb)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends \
  "./${packages[0]}"
