#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command-line program needs Qt Core, GMP (for the exact consolidation and payoff figures)
# and the C and C++ runtimes and nothing else: no Qt Gui, Widgets or network module, no
# network or TLS library among everything it loads, and no socket call of its own. Used on the
# build's program and on the packaged one.
# usage: CheckCliLinkage.sh PROGRAM
set -euo pipefail

program=$1
[ -x "$program" ] || { echo "FAIL: no program at $program" >&2; exit 1; }
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

imports=$(nm -D --undefined-only "$program" | awk '{print $NF}' | sed 's/@.*//')

allowed='^(libQt6Core\.so\.6|libgmpxx\.so\.4|libgmp\.so\.10|libstdc\+\+\.so\.6|libm\.so\.6|libgcc_s\.so\.1|libc\.so\.6)$'
# A build made with the address and undefined-behaviour sanitizers (its program starts the
# address sanitizer) also needs their runtimes.
if grep -qx '__asan_init' <<<"$imports"; then
  allowed="${allowed%)\$}|libasan\.so\.[0-9]+|libubsan\.so\.[0-9]+)\$"
fi
while read -r library; do
  [[ $library =~ $allowed ]] || fail "$program needs $library; only Qt Core, GMP and the runtimes may be"
done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

loaded=$(ldd "$program")
if forbidden=$(grep -E 'libQt6(Network|Gui|Widgets|DBus)|libssl|libcrypto|libgnutls|libcurl|libnghttp|libproxy|libresolv' <<<"$loaded"); then
  fail "$program loads $(awk '{print $1}' <<<"$forbidden" | tr '\n' ' ')"
fi

for call in socket connect getaddrinfo gethostbyname; do
  if grep -qx "$call" <<<"$imports"; then fail "$program calls $call"; fi
done

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "$program links Qt Core, GMP and the runtimes only, and makes no connection of its own"
