#!/usr/bin/env bash
# Bootstraps the machine, builds everything, runs a short fuzzing run of the file and number
# readers, then every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset default
cmake --build --preset default
bash scripts/fuzz.sh
ctest --preset default
