# SPDX-License-Identifier: MIT
"""The status bar as a screen reader finds it: two panels whose names are their texts, and the
hint panel following the pointer."""

import pyatspi

from atspi_session import CheckFailed, configured_site_name, find_all, wait_for

# What the hint panel may read before the pointer has been over anything of the program:
# its start text, or a hint of whatever lay under the pointer when the window appeared.
START_PREFIX = "Halvorn Software - "
HINT_TEXTS = {"", " Enter the amount of the loan", " Enter the annual interest rate"}

def status_bar_panels_are_read_and_the_hint_follows_the_pointer(program):
    site_name = configured_site_name()
    bar = wait_for(
        lambda: next(
            iter(find_all(program.application, lambda a: a.getRole() == pyatspi.ROLE_STATUS_BAR)),
            None,
        ),
        "the status bar",
        timeout=20.0,
    )
    panels = [bar.getChildAtIndex(index) for index in range(bar.childCount)]
    descriptions = [panel.description for panel in panels]
    if descriptions != ["WebPanel", "HintPanel"]:
        raise CheckFailed(f"the status bar's panels are {descriptions}, not WebPanel and HintPanel")
    if panels[0].name != site_name:
        raise CheckFailed(f"the web panel reads {panels[0].name!r}, not {site_name!r}")
    start_text = panels[1].name
    if not start_text.startswith(START_PREFIX) and start_text not in HINT_TEXTS:
        raise CheckFailed(f"the hint panel reads {start_text!r} at the start")

    for field, hint in (
        ("Debt 2, balance", " Enter the amount of the loan"),
        ("Debt 2, rate", " Enter the annual interest rate"),
    ):
        control = program.need(field)
        if control.description != hint:
            raise CheckFailed(f"'{field}' is described as {control.description!r}, not {hint!r}")
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(
            box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_ABS
        )
        try:
            wait_for(
                lambda: panels[1].name == hint, f"the hint of '{field}' in the hint panel", 10.0
            )
        except CheckFailed as failure:
            raise CheckFailed(f"{failure}; it reads {panels[1].name!r}") from None


# The start text is read before anything moves the pointer, so the program is not activated by
# a click first.
status_bar_panels_are_read_and_the_hint_follows_the_pointer.activates_window = False

CHECKS = [
    status_bar_panels_are_read_and_the_hint_follows_the_pointer,
]
