#!/usr/bin/env bash
# Makes the two pictures of the printed payoff report in this folder (payoff-report-1.png,
# payoff-report-2.png) from a built velmora-cli: the first page (the answer and the chart of
# each debt) and the second (the orders compared and the schedule's start).
#
#   docs/make-report-pictures.sh [path/to/velmora-cli]    (default: build/default/bin/velmora-cli)
#
# Needs poppler-utils (pdftoppm). The plan starts in 2027-02, so the pictures come out the same
# on any day.
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
program=${1:-$docs/../build/default/bin/velmora-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/debts.csv" <<'CSV'
description,balance,rate,minimum
Store card,2400,24.9,60
Visa Gold,6200,19.99,150
Car loan (Fenwold Motors),11800,6.4,240
Études à Lyon — prêt €,4300,3.2,55
Кредит на ноутбук,900,12,30
CSV

LC_ALL=en_US.UTF-8 "$program" payoff --budget 900 --start 2027-02 --page-size a4 --report "$work/report.pdf" \
  "$work/debts.csv" >/dev/null
pdftoppm -r 70 -png -f 1 -l 2 "$work/report.pdf" "$work/page"
cp "$work/page-1.png" "$docs/payoff-report-1.png"
cp "$work/page-2.png" "$docs/payoff-report-2.png"
echo "wrote $docs/payoff-report-1.png and $docs/payoff-report-2.png"
