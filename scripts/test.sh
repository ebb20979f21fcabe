#!/usr/bin/env bash
# Bootstraps the machine, then checks everything a change must pass: formatting, the layers'
# includes, a warning-free build, readable test names, clang-tidy, the Windows build's tests
# under Wine, the core's tests as clang and our own extended accumulator build them, a short
# fuzzing run of the file and number readers, every test through CTest (the package's checks
# among them), the package installed, run and purged where the machine may be changed, and the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

step() { echo "== test: $* ($(date -u +%H:%M:%S))"; }

step bootstrap
bash scripts/bootstrap.sh
bash scripts/check-path-case.sh

step formatting and layers
bash scripts/check-format.sh
bash scripts/check-layers.sh

step build
cmake --preset default
cmake --build --preset default

step test names
# A name carrying a printed parameter changes from build to build and breaks `ctest -R`.
if ctest --preset default -N | grep -E 'GetParam|-byte object'; then
  echo "test: the test names above carry a printed parameter; give the suite a name generator" >&2
  exit 1
fi
# Every test carries a label, so `ctest -L <layer>` leaves none out.
ctest --preset default --show-only=json-v1 | python3 -c '
import json, sys
tests = json.load(sys.stdin)["tests"]
bare = [t["name"] for t in tests
        if not any(p["name"] == "LABELS" for p in t.get("properties", []))]
for name in bare:
    print(f"test: {name} has no label; register it with velmora_add_gtests or give it LABELS",
          file=sys.stderr)
sys.exit(1 if bare else 0)'

step clang-tidy
bash scripts/tidy.sh build/default

for preset in windows core-clang core-soft-extended; do
  step "$preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

step fuzzing
bash scripts/fuzz.sh

step tests
ctest --preset default

step package
# The package the README's install command makes: installed, run and purged for real where the
# machine may be changed (root with CI=true); elsewhere this step says why it skipped.
rm -rf build/package
cpack --preset deb
packages=(build/package/velmora_*.deb)
bash tests/package/InstallTest.sh "${packages[0]}" tests/smoke/data/first-run-qelvin.ini

step sanitizers
cmake --preset asan-ubsan
cmake --build --preset asan-ubsan
ctest --preset asan-ubsan
step done
