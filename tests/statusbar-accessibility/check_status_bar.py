# SPDX-License-Identifier: MIT
"""The status bar as a screen reader finds it: two panels whose names are their texts, and
the hint panel following the pointer. Run by run-status-bar-check.sh.

usage: check_status_bar.py SITE_NAME
"""

import sys
import time

import pyatspi

HINT_TEXTS = {"", " Enter the amount of the loan", " Enter the annual interest rate"}


def find(accessible, wanted, depth=0):
    if accessible is None or depth > 40:
        return None
    if wanted(accessible):
        return accessible
    for index in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(index), wanted, depth + 1)
        if found is not None:
            return found
    return None


def wait_for(produce, what, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            value = produce()
        except Exception:  # the tree is still being built
            value = None
        if value:
            return value
        time.sleep(0.2)
    raise SystemExit(f"FAIL: {what} not found within {timeout:.0f} s")


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "Velmora":
            return application
    return None


def main(site_name):
    application = wait_for(program, "the program")
    bar = wait_for(lambda: find(application, lambda a: a.getRole() == pyatspi.ROLE_STATUS_BAR),
                   "the status bar")
    panels = [bar.getChildAtIndex(index) for index in range(bar.childCount)]
    if [panel.description for panel in panels] != ["WebPanel", "HintPanel"]:
        raise SystemExit(f"FAIL: panels {[p.description for p in panels]}")
    if panels[0].name != site_name:
        raise SystemExit(f"FAIL: web panel reads {panels[0].name!r}, not {site_name!r}")
    start_text = panels[1].name
    if not start_text.startswith("Halvorn Software - ") and start_text not in HINT_TEXTS:
        raise SystemExit(f"FAIL: hint panel reads {start_text!r}")

    for field, hint in (("Debt 2, balance", " Enter the amount of the loan"),
                        ("Debt 2, rate", " Enter the annual interest rate")):
        control = wait_for(lambda: find(application, lambda a: a.name == field), field)
        if control.description != hint:
            raise SystemExit(f"FAIL: {field} described as {control.description!r}")
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2,
                                            pyatspi.MOUSE_ABS)
        wait_for(lambda: panels[1].name == hint, f"the hint of {field} in the hint panel",
                 timeout=10.0)
    print("PASS: status bar panels readable; hint panel follows the pointer")


if __name__ == "__main__":
    main(sys.argv[1])
