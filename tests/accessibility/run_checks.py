# SPDX-License-Identifier: MIT
"""Runs the accessibility checks against the real program, each on a fresh start.

usage: run_checks.py PROGRAM WORK_FOLDER [CHECK_NAME ...]

A check is a function that takes the started program (atspi_session.Program) and raises
CheckFailed when what a screen reader would find differs from what it expects. Each module
named in CHECK_MODULES lists its checks in CHECKS; add a module there to add checks. The
program is started with the pointer in the screen's corner and activated by a click on an
inert caption, unless the check sets its attribute `activates_window` to False; a check's
attribute `environment` (a dict) adds to or replaces the program's environment variables,
such as its locale.
"""

import importlib
import os
import sys
import time
import traceback

SKIPPED = 77  # CTest's skip status, set in tests/accessibility/CMakeLists.txt

CHECK_MODULES = [
    "check_results",
    "check_status_bar",
    "check_dialogs",
    "check_cli_summary",
]

# The program's values file for a start that is not the first one, so no help window opens.
VALUES_FILE = b"[GeneralValues]\r\nRun=1\r\n"


def prepare_data_root(work, name):
    root = os.path.join(work, name)
    folder = os.path.join(root, "Fenwold", "Free Velmora")
    os.makedirs(folder)
    with open(os.path.join(folder, "qelvin.ini"), "wb") as values:
        values.write(VALUES_FILE)
    return root


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    program_path, work, wanted = argv[1], argv[2], set(argv[3:])
    try:
        session = importlib.import_module("atspi_session")
    except ImportError as error:
        print(f"SKIP: pyatspi is not available ({error}); install python3-pyatspi", file=sys.stderr)
        return SKIPPED

    checks = []
    for module_name in CHECK_MODULES:
        checks.extend(importlib.import_module(module_name).CHECKS)
    if wanted:
        checks = [check for check in checks if check.__name__ in wanted]
        if not checks:
            print(f"FAIL: no check is named {', '.join(sorted(wanted))}", file=sys.stderr)
            return 1

    failures = 0
    for check in checks:
        name = check.__name__
        log_path = os.path.join(work, f"{name}.log")
        program = session.Program(
            program_path,
            prepare_data_root(work, name),
            log_path,
            environment=getattr(check, "environment", {}),
        )
        started = time.monotonic()
        failed = True
        try:
            session.Program.park_pointer()
            program.start(activate=getattr(check, "activates_window", True))
            check(program)
            failed = False
        except session.CheckFailed as failure:
            print(f"FAIL {name}: {failure}")
        except Exception:
            print(f"FAIL {name}: unexpected error")
            traceback.print_exc(file=sys.stdout)
        finally:
            program.stop()
        if not failed:
            print(f"PASS {name} ({time.monotonic() - started:.1f} s)")
            continue
        failures += 1
        if os.path.exists(log_path):
            with open(log_path, errors="replace") as log:
                output = log.read().strip()
            if output:
                print("  program output:\n    " + output.replace("\n", "\n    "))
    print(f"{len(checks) - failures} of {len(checks)} accessibility checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
