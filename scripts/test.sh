#!/usr/bin/env bash
# Bootstraps the machine, then checks everything a change must pass: formatting, the layers'
# includes, a warning-free build, readable test names, clang-tidy, the Windows program built
# against a cross-built Qt, its tests and its installer end to end under Wine, the core's tests as clang and our own extended accumulator build them, a short
# fuzzing run of the file and number readers, every test through CTest (the package's checks
# among them), the package installed, run and purged where the machine may be changed, and the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each step says when it starts; the summary at the end gives each step's wall time.
timings=()
step_name=""
step_start=$SECONDS
finish_step() {
  if [ -n "$step_name" ]; then
    timings+=("$(printf '%5d s  %s' $((SECONDS - step_start)) "$step_name")")
  fi
}
step() {
  finish_step
  step_name=$*
  step_start=$SECONDS
  echo "== test: $* ($(date -u +%H:%M:%S))"
}
summary() {
  finish_step
  step_name=""
  echo "== test: wall time by step"
  printf '%s\n' "${timings[@]}"
  printf '%5d s  in all\n' "$SECONDS"
}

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

step "Qt for Windows"
# Built once into its cache, then reused (about half an hour cold on two cores).
qt_windows=$(bash scripts/build-windows-qt.sh | tail -1)

step windows
# The Windows program, its installer and its tests, and the installed program end to end,
# under Wine.
cmake --preset windows -DCMAKE_PREFIX_PATH="$qt_windows"
cmake --build --preset windows
ctest --preset windows

for preset in core-clang core-soft-extended; do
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
# The package the suite just built and checked (the package_build test makes it as the
# README's install command does): installed, run and purged for real where the machine may be
# changed (root with CI=true); elsewhere this step says why it skipped.
packages=(build/default/tests/package/deb/velmora_*.deb)
bash tests/package/InstallTest.sh "${packages[0]}" tests/smoke/data/first-run-qelvin.ini

step sanitizers
cmake --preset asan-ubsan
cmake --build --preset asan-ubsan
ctest --preset asan-ubsan
summary
