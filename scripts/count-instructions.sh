#!/usr/bin/env bash
# Instructions of one calculation with both label texts: callgrind counts only inside
# RecalculateOnce over all the benchmark's iterations; the total is divided by the number of
# calls. Symbols are bound at load so the first call does not pay for the dynamic linker.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=build/default/bin/calculation_bench
out=$(mktemp)
trap 'rm -f "$out" "$out.totals" "$out.callers"' EXIT
LD_BIND_NOW=1 valgrind --tool=callgrind --callgrind-out-file="$out" \
  --toggle-collect='*RecalculateOnce*' \
  "$bench" --benchmark_filter=Recalculate --benchmark_min_time=0.2 >/dev/null 2>&1
callgrind_annotate "$out" >"$out.totals"
callgrind_annotate --tree=caller "$out" >"$out.callers"
total=$(awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}' "$out.totals")
calls=$(grep -m1 '< .*Recalculate(benchmark::State&) (' "$out.callers" | grep -o '([0-9,]*x)' | tr -d '(),x')
echo "calls: $calls, instructions: $total, per calculation with both texts: $((total / calls))"
