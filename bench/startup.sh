#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the program against a bare Qt Widgets window with about as many widgets, on one
# virtual X display: launch to window mapped, launch to first paint, peak resident set, and
# the CPU time of the whole run (steadier than wall-clock times on a busy machine). The
# program makes a second start (its values file says it has run before, so no help window),
# and each run ends with WM_DELETE_WINDOW right after the first paint. The two alternate, in
# turns of which goes first, after one unmeasured warm-up each; the medians are compared.
# With --windows it measures the Windows program and the same yardstick built for Windows
# (build/windows), both under Wine in a prefix of its own; the driver is the Linux build's.
# usage: bench/startup.sh [--windows] [RUNS]   (RUNS >= 7, default 9; the build is
#        $VELMORA_BUILD_DIR, default build/default, with tests and benchmarks on)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-display" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --on-display "$@"
fi
shift
windows=0
if [ "${1:-}" = "--windows" ]; then
  windows=1
  shift
fi
runs=${1:-9}
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 7 ]; then
  echo "startup.sh: RUNS must be a number of at least 7, not '$runs'" >&2
  exit 2
fi

build=${VELMORA_BUILD_DIR:-build/default}
driver=$build/bin/x11_window_driver
launcher=()
platform=(--env QT_QPA_PLATFORM=xcb)
if [ "$windows" -eq 1 ]; then
  platform=()
  velmora=build/windows/bin/velmora.exe
  bare=build/windows/bin/bare_window.exe
  launcher=(wine)
else
  velmora=$build/bin/velmora
  bare=$build/bin/bare_window
fi
for binary in "$velmora" "$bare" "$driver"; do
  if [ ! -f "$binary" ]; then
    echo "startup.sh: $binary is missing; build the targets velmora, bare_window and x11_window_driver" >&2
    exit 2
  fi
done

work=$(mktemp -d)
cleanup() {
  if [ "$windows" -eq 1 ]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
data_root=$work
if [ "$windows" -eq 1 ]; then
  export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  wineboot --init >/dev/null 2>&1
  wineserver --wait
  data_root="$WINEPREFIX/drive_c/ProgramData"
fi
mkdir -p "$data_root/Fenwold/Free Velmora" "$work/runtime"
chmod 0700 "$work/runtime"
{
  printf '[LastValues]\r\n'
  for n in 1 2 3 4 5 6 7 8 9 10; do
    printf 'Description%d=\r\nBalance%d=0\r\nRate%d=0\r\n' "$n" "$n" "$n"
  done
  printf '[GeneralValues]\r\nRun=1\r\n'
} >"$data_root/Fenwold/Free Velmora/qelvin.ini"

# One start of $2 whose window is titled $1; appends "map paint rss cpu" to the file $3.
measure() {
  local title=$1 program=$2 results=$3 report windows
  if ! report=$("$driver" --title "$title" --close --timeout-ms 30000 --exit-timeout-ms 10000 \
    --env "VELMORA_COMMON_APPDATA=$work" --env "XDG_RUNTIME_DIR=$work/runtime" \
    "${platform[@]}" -- "${launcher[@]}" "$program" 2>"$work/stderr"); then
    cat "$work/stderr" >&2
    echo "startup.sh: the run of $program failed" >&2
    exit 1
  fi
  windows=$(grep -c '^window=' <<<"$report")
  if [ "$(sed -n 's/^exit=//p' <<<"$report")" != 0 ] || [ "$windows" -ne 1 ]; then
    echo "$report" >&2
    echo "startup.sh: $program did not show one window and end cleanly" >&2
    exit 1
  fi
  if [ -n "$results" ]; then
    awk -F= '/^map_ms=/ {m=$2} /^paint_ms=/ {p=$2} /^maxrss_kib=/ {r=$2} /^cpu_ms=/ {c=$2}
      END {print m, p, r, c}' \
      <<<"$report" >>"$results"
  fi
}

median() {
  sort -g | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'
}

measure "Velmora, 4.5.1" "$velmora" ""
measure "Bare window" "$bare" ""
: >"$work/velmora"
: >"$work/bare"
for ((i = 1; i <= runs; i++)); do
  if ((i % 2)); then
    measure "Velmora, 4.5.1" "$velmora" "$work/velmora"
    measure "Bare window" "$bare" "$work/bare"
  else
    measure "Bare window" "$bare" "$work/bare"
    measure "Velmora, 4.5.1" "$velmora" "$work/velmora"
  fi
done

declare -A result
for who in velmora bare; do
  result[$who.map]=$(cut -d' ' -f1 "$work/$who" | median)
  result[$who.paint]=$(cut -d' ' -f2 "$work/$who" | median)
  result[$who.rss]=$(cut -d' ' -f3 "$work/$who" | median)
  result[$who.cpu]=$(cut -d' ' -f4 "$work/$who" | median)
done
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'
}
map_ratio=$(ratio "${result[velmora.map]}" "${result[bare.map]}")
paint_ratio=$(ratio "${result[velmora.paint]}" "${result[bare.paint]}")
rss_ratio=$(ratio "${result[velmora.rss]}" "${result[bare.rss]}")
cpu_ratio=$(ratio "${result[velmora.cpu]}" "${result[bare.cpu]}")

echo "medians of $runs runs each, alternating"
row() {
  printf '%-16s %10s %10s %14s %10s\n' "$@"
}
row "" "map ms" "paint ms" "peak RSS KiB" "CPU ms"
for who in velmora bare; do
  row "$([ "$who" = bare ] && echo "bare window" || echo velmora)" "${result[$who.map]}" \
    "${result[$who.paint]}" "${result[$who.rss]}" "${result[$who.cpu]}"
done
row "velmora / bare" "$map_ratio" "$paint_ratio" "$rss_ratio" "$cpu_ratio"
row goal "<= 1.10" "<= 1.10" "<= 1.15" ""
verdict() {
  awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "missed"}'
}
echo "time to first paint: goal $(verdict "$paint_ratio" 1.10); peak memory: goal $(verdict "$rss_ratio" 1.15)"
