#!/usr/bin/env bash
# Builds the libFuzzer targets with the "fuzz" preset and runs each for its share of
# VELMORA_FUZZ_SECONDS (60 in all unless set). Exits non-zero on a finding; the input that
# caused it is left in build/fuzz/findings/.
set -euo pipefail

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed, skipping the fuzz run"
  exit 0
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

targets=(fuzz_ini_document fuzz_stored_number_text fuzz_chm_file fuzz_values_file fuzz_csv_rows
  fuzz_json_rows fuzz_decimal_number fuzz_figures_from_rows)
total_seconds=${VELMORA_FUZZ_SECONDS:-60}
seconds_each=$(( total_seconds / ${#targets[@]} ))
if [ "$seconds_each" -lt 1 ]; then seconds_each=1; fi

cmake --preset fuzz
cmake --build --preset fuzz --target "${targets[@]}" velmora_help_file

# What a run finds is kept outside the clone, so each run goes on from the inputs the earlier
# ones found interesting instead of starting again from the seeds in the repository.
if [ -n "${VELMORA_FUZZ_CORPUS:-}" ]; then
  corpus_root=$VELMORA_FUZZ_CORPUS
elif [ -d /var/cache/velmora ] && [ -w /var/cache/velmora ]; then
  corpus_root=/var/cache/velmora/fuzz-corpus
else
  corpus_root=${XDG_CACHE_HOME:-$HOME/.cache}/velmora/fuzz-corpus
fi

# The help file reader starts from the help file this build compiled.
mkdir -p "$corpus_root/fuzz_chm_file"
cp build/fuzz/bin/qelvin.chm "$corpus_root/fuzz_chm_file/qelvin.chm"

findings=build/fuzz/findings
mkdir -p "$findings"
status=0
for target in "${targets[@]}"; do
  # New inputs go to the kept corpus, so the seeds in the repository stay as they are.
  work_corpus=$corpus_root/$target
  mkdir -p "$work_corpus"
  corpora=("$work_corpus")
  if [ -d "fuzz/corpus/$target" ]; then corpora+=("fuzz/corpus/$target"); fi
  echo "fuzz: $target for $seconds_each s"
  if ! "build/fuzz/bin/$target" -max_total_time="$seconds_each" -print_final_stats=1 \
      -artifact_prefix="$findings/$target-" "${corpora[@]}"; then
    echo "fuzz: $target found a failing input, see $findings/" >&2
    status=1
  fi
done
exit "$status"
