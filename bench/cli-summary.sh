#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velmora-cli summary over long CSV files: wall-clock and CPU time of the whole process for
# 1,000,000 rows, and its peak resident set for 1,000,000 and 2,000,000 rows. The difference
# of the two peaks per extra row shows that memory grows with the rows kept (two doubles a
# row) and with nothing else: the file itself is read in blocks. Each figure is the median of
# RUNS runs after one unmeasured warm-up.
# usage: bench/cli-summary.sh [RUNS]   (default 5; the build is $VELMORA_BUILD_DIR, default
#                                        build/default, an optimised build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
  echo "cli-summary.sh: RUNS must be a positive number, not '$runs'" >&2
  exit 2
fi
build=${VELMORA_BUILD_DIR:-build/default}
cli=$build/bin/velmora-cli
if [ ! -x "$cli" ]; then
  echo "cli-summary.sh: $cli is missing; build the target velmora-cli" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rows in 1000000 2000000; do
  awk -v rows="$rows" 'BEGIN {
    print "description,balance,rate"
    for (n = 1; n <= rows; ++n) {
      printf "\"Debt %d, account %d\",%d.%02d,%d.%02d\n", n, n * 7, (n * 7919) % 100000, n % 100,
        n % 30, (n * 13) % 100
    }
  }' > "$work/$rows.csv"
done

python3 - "$cli" "$work" "$runs" <<'PY'
import os, resource, statistics, subprocess, sys, time

cli, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def measure(rows):
    """Wall-clock seconds, CPU seconds and peak resident KiB of one summary run."""
    pid = os.fork()
    if pid == 0:
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, 1)
        os.execv(cli, [cli, "summary", f"{work}/{rows}.csv"])
    start = time.perf_counter()
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"cli-summary.sh: velmora-cli failed on {rows} rows")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss

results = {}
for rows in (1000000, 2000000):
    measure(rows)
    samples = [measure(rows) for _ in range(runs)]
    results[rows] = [statistics.median(column) for column in zip(*samples)]
    wall, cpu, peak = results[rows]
    size = os.path.getsize(f"{work}/{rows}.csv") / 1e6
    print(f"{rows:>9} rows ({size:.0f} MB): {wall:.3f} s wall, {cpu:.3f} s CPU, "
          f"peak {peak / 1024:.1f} MiB")
extra = (results[2000000][2] - results[1000000][2]) * 1024 / 1000000
print(f"memory per extra row: {extra:.1f} bytes")
PY
