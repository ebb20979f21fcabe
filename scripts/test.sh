#!/usr/bin/env bash
# Bootstraps the machine, builds everything, runs the Windows build's tests under Wine and the
# core's tests as clang and our own extended accumulator build them, a short fuzzing run of the
# file and number readers, every test through CTest (the package's checks among them), then the
# package installed, run and purged where the machine may be changed.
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
# The package the README's install command makes: installed, run and purged for real where the
# machine may be changed (root with CI=true); elsewhere this step says why it skipped.
rm -rf build/package
cpack --preset deb
packages=(build/package/velmora_*.deb)
bash tests/package/InstallTest.sh "${packages[0]}" tests/smoke/data/first-run-qelvin.ini
