#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the names CTest gives the tests of a configured preset.

A name carrying a printed parameter (a GetParam() or an "N-byte object" dump) changes from
build to build and breaks `ctest -R`: such a suite needs a name generator. Every test carries a
label, so `ctest -L <layer>` leaves none out.
  scripts/check-test-names.py [<preset>]     (default unless given)
"""
import json
import re
import subprocess
import sys

PRINTED_PARAMETER = re.compile(r"GetParam|-byte object")


def problems(tests):
    for test in tests:
        name = test["name"]
        if PRINTED_PARAMETER.search(name):
            yield f"{name} carries a printed parameter; give the suite a name generator"
        if not any(p["name"] == "LABELS" for p in test.get("properties", [])):
            yield f"{name} has no label; register it with velmora_add_gtests or give it LABELS"


def main():
    preset = sys.argv[1] if len(sys.argv) > 1 else "default"
    listing = subprocess.run(["ctest", "--preset", preset, "--show-only=json-v1"],
                             check=True, capture_output=True, text=True).stdout
    found = list(problems(json.loads(listing)["tests"]))
    for problem in found:
        print(f"test: {problem}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
