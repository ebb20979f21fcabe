#!/usr/bin/env bash
# Bootstraps the machine, builds everything, runs the Windows build's tests under Wine and the
# core's tests as clang and our own extended accumulator build them, a short fuzzing run of the
# file and number readers, then every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/bootstrap.sh
bash scripts/check-path-case.sh
cmake --preset default
cmake --build --preset default
for preset in windows core-clang core-soft-extended; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
bash scripts/fuzz.sh
ctest --preset default
