#!/usr/bin/env bash
# Bootstraps the machine, then checks everything a change must pass: formatting, the layers'
# includes, a warning-free build, readable test names, clang-tidy, the Windows program built
# against a cross-built Qt, its tests and its installer end to end under Wine, the core's tests as clang and our own extended accumulator build them, a short
# fuzzing run of the file and number readers, every test through CTest (the package's checks
# among them), the package installed, run and purged where the machine may be changed, and the
# whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/test.sh              every step, in order
#   scripts/test.sh STEP...      only those steps, by the names each step prints as it starts
# The steps that read the default build (test-names, clang-tidy, tests, package) expect the
# build step to have run.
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

step_bootstrap() {
  bash scripts/bootstrap.sh
  bash scripts/check-path-case.sh
}

step_format_and_layers() {
  bash scripts/check-format.sh
  bash scripts/check-layers.sh
}

step_build() {
  cmake --preset default
  cmake --build --preset default
}

step_test_names() {
  python3 scripts/check-test-names.py default
}

step_clang_tidy() {
  bash scripts/tidy.sh build/default
}

qt_windows=""
step_qt_windows() {
  # Built once into its cache, then reused (about half an hour cold on two cores).
  qt_windows=$(bash scripts/build-windows-qt.sh | tail -1)
}

gmp_windows=""
step_gmp_windows() {
  # Built once into its cache, then reused (under a minute cold).
  gmp_windows=$(bash scripts/build-windows-gmp.sh | tail -1)
}

step_windows() {
  # The Windows program, its installer and its tests, and the installed programs end to end,
  # under Wine; the installed velmora-cli.exe is compared with the Linux one, built here if the
  # build step has not.
  [ -n "$qt_windows" ] || step_qt_windows
  [ -n "$gmp_windows" ] || step_gmp_windows
  [ -f build/default/build.ninja ] || cmake --preset default
  cmake --build --preset default --target velmora-cli
  cmake --preset windows -DCMAKE_PREFIX_PATH="$qt_windows;$gmp_windows"
  cmake --build --preset windows
  ctest --preset windows
}

run_preset() {
  cmake --preset "$1"
  cmake --build --preset "$1"
  ctest --preset "$1"
}

step_core_clang() {
  run_preset core-clang
}

step_core_soft_extended() {
  run_preset core-soft-extended
}

step_fuzzing() {
  bash scripts/fuzz.sh
}

step_tests() {
  ctest --preset default
}

step_package() {
  # The package the suite just built and checked (the package_build test makes it as the
  # README's install command does): installed, run and purged for real where the machine may
  # be changed (root with CI=true); elsewhere this step says why it skipped.
  local packages=(build/default/tests/package/deb/velmora_*.deb)
  bash tests/package/InstallTest.sh "${packages[0]}" tests/smoke/data/first-run-qelvin.ini
}

step_sanitizers() {
  run_preset asan-ubsan
}

steps=(bootstrap format-and-layers build test-names clang-tidy qt-windows gmp-windows windows core-clang
  core-soft-extended fuzzing tests package sanitizers)

selected=("$@")
if [ ${#selected[@]} -eq 0 ]; then
  selected=("${steps[@]}")
fi
is_step() {
  local known
  for known in "${steps[@]}"; do
    [ "$known" = "$1" ] && return 0
  done
  return 1
}
for name in "${selected[@]}"; do
  if ! is_step "$name"; then
    echo "test: no step '$name'; the steps are: ${steps[*]}" >&2
    exit 2
  fi
done

for name in "${selected[@]}"; do
  step "$name"
  "step_${name//-/_}"
done
summary
