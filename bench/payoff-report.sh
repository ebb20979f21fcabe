#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# velmora-cli payoff --report for 10 debts over 30 years (a plan of 360 months): wall-clock
# time of the whole process, the drawing library's loading and the PDF included, against the
# same command without the report. Each figure is the median of RUNS runs after one unmeasured
# warm-up.
# usage: bench/payoff-report.sh [RUNS]   (default 10; the build is $VELMORA_BUILD_DIR, default
#                                         build/default, an optimised build)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
  echo "payoff-report.sh: RUNS must be a positive number, not '$runs'" >&2
  exit 2
fi
build=${VELMORA_BUILD_DIR:-build/default}
cli=$build/bin/velmora-cli
if [ ! -x "$cli" ]; then
  echo "payoff-report.sh: $cli is missing; build the targets velmora-cli and velmora-print" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Ten student and car loans at 4 to 8.5 %; on 1,214.00 a month the last is cleared in month 360.
awk 'BEGIN {
  print "description,balance,rate,minimum"
  for (n = 1; n <= 10; ++n) {
    printf "\"Loan %d\",%d,%.1f,%d\n", n, 12000 + n * 1500, 3.5 + n * 0.5, 40 + n * 3
  }
}' > "$work/debts.csv"

python3 - "$cli" "$work" "$runs" <<'PY'
import statistics, subprocess, sys, time

cli, work, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
debts = f"{work}/debts.csv"
base = [cli, "payoff", "--budget", "1214", debts]

def median_seconds(command):
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return statistics.median(times)

text = subprocess.run(base, check=True, capture_output=True, text=True).stdout
months = [line for line in text.splitlines() if line.startswith("Debt-free in month")]
print(months[0] if months else text.splitlines()[-1])
plain = median_seconds(base)
report = median_seconds(base + ["--report", f"{work}/plan.pdf"])
pages = subprocess.run(["pdfinfo", f"{work}/plan.pdf"], capture_output=True, text=True).stdout
page_line = [line for line in pages.splitlines() if line.startswith("Pages:")]
print(f"text report alone: {plain * 1000:.1f} ms (median of {runs})")
print(f"with --report:     {report * 1000:.1f} ms (median of {runs}); "
      f"{page_line[0] if page_line else ''}")
PY
