#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velmora-cli summary against an awk one-liner computing the same total and balance-weighted
# average over the same 1,000,000 CSV rows (descriptions without commas, so awk's plain field
# splitting reads them right). The two run in turns, RUNS times each after one unmeasured
# warm-up of each, and the ratio of the medians of their wall-clock times is printed: a ratio
# rather than a time, so it says the same on a fast and a slow machine.
# usage: bench/cli-vs-awk.sh [RUNS]   (default 7; the build is $VELMORA_BUILD_DIR, default
#                                       build/default, an optimised build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-7}
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
  echo "cli-vs-awk.sh: RUNS must be a positive number, not '$runs'" >&2
  exit 2
fi
build=${VELMORA_BUILD_DIR:-build/default}
cli=$build/bin/velmora-cli
if [ ! -x "$cli" ]; then
  echo "cli-vs-awk.sh: $cli is missing; build the target velmora-cli" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN {
  print "description,balance,rate"
  for (n = 1; n <= 1000000; ++n) {
    printf "Debt %d account %d,%d.%02d,%d.%02d\n", n, n * 7, (n * 7919) % 100000, n % 100,
      n % 30, (n * 13) % 100
  }
}' > "$work/rows.csv"

python3 - "$cli" "$work/rows.csv" "$runs" <<'PY'
import statistics, subprocess, sys, time

cli, rows, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
programs = {
    "velmora-cli": [cli, "summary", "--format", "json", rows],
    "awk": ["awk", "-F,", "NR > 1 { total += $2; weighted += $2 * $3 } "
            "END { printf \"%.2f %.6f\\n\", total, weighted / total }", rows],
}

def run(command):
    start = time.perf_counter()
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return time.perf_counter() - start, output.strip()

outputs = {name: run(command)[1] for name, command in programs.items()}
times = {name: [] for name in programs}
for _ in range(runs):
    for name, command in programs.items():
        times[name].append(run(command)[0])
medians = {name: statistics.median(samples) for name, samples in times.items()}
for name in programs:
    print(f"{name:>12}: median {medians[name]:.3f} s of {runs} runs; {outputs[name]}")
print(f"velmora-cli / awk: {medians['velmora-cli'] / medians['awk']:.2f}")
PY
