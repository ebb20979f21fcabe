#!/usr/bin/env bash
# Bootstraps the machine, builds everything and runs every test through CTest, then a short
# fuzzing run of the file and number readers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
bash scripts/fuzz.sh
