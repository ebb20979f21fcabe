# SPDX-License-Identifier: MIT
"""The About and Disclaimer dialogs as a screen reader finds them: every control a person can
use has a name, and the texts can be read."""

import pyatspi

from atspi_session import CheckFailed, configured_site_name, find_all, pump, wait_for

ABOUT_TITLE = "About Velmora, 4.5.1"
DISCLAIMER_TITLE = "Disclaimer"
# Roles a person acts on, or that carry what the dialog is there to tell.
USED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_LINK,
    pyatspi.ROLE_IMAGE,
    pyatspi.ROLE_LABEL,
}


def _click(accessible):
    x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
    pump(0.1)


def _dialog(program, title):
    def open_dialog():
        found = find_all(
            program.application,
            lambda node: node.getRole() == pyatspi.ROLE_DIALOG and node.name.strip() == title,
        )
        return found[0] if found else None

    return open_dialog


def _is_used(node):
    """Whether a person can act on the node or reads something from it."""
    state = node.getState()
    if not state.contains(pyatspi.STATE_SHOWING):
        return False
    if state.contains(pyatspi.STATE_FOCUSABLE) or node.getRole() in USED_ROLES:
        return True
    try:
        return node.queryAction().nActions > 0
    except NotImplementedError:
        return False


def _unnamed_controls(dialog):
    return [
        f"{node.getRoleName()} ({node.description or 'no description'})"
        for node in find_all(dialog, lambda node: node is not dialog and _is_used(node))
        if not node.name.strip()
    ]


def _names(dialog):
    return {node.name for node in find_all(dialog, lambda node: node is not dialog)}


def _expect_names(dialog, expected, what):
    missing = [name for name in expected if name not in _names(dialog)]
    if missing:
        raise CheckFailed(f"the {what} has nothing named {missing}")
    unnamed = _unnamed_controls(dialog)
    if unnamed:
        raise CheckFailed(f"in the {what}, these controls have no name: {unnamed}")


def _close_with(program, dialog, title, button_name):
    buttons = find_all(
        dialog, lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == button_name
    )
    if len(buttons) != 1:
        raise CheckFailed(f"the {title} dialog has {len(buttons)} buttons named '{button_name}'")
    _click(buttons[0])
    wait_for(lambda: _dialog(program, title)() is None, f"the {title} dialog to close")


def about_dialog_controls_are_named(program):
    _click(program.need("About ...", "push button"))
    dialog = wait_for(_dialog(program, ABOUT_TITLE), "the About dialog")
    _expect_names(
        dialog,
        ["Read License", "OK", configured_site_name(), "Velmora", "Version 4.5.1"],
        "About dialog",
    )
    _close_with(program, dialog, ABOUT_TITLE, "OK")


def disclaimer_dialog_controls_are_named(program):
    _click(program.need("Help", "menu item"))
    entry = program.need("Disclaimer ...", "menu item")
    wait_for(lambda: entry.getState().contains(pyatspi.STATE_SHOWING), "the Help menu to open")
    _click(entry)
    dialog = wait_for(_dialog(program, DISCLAIMER_TITLE), "the Disclaimer dialog")
    _expect_names(dialog, ["OK"], "Disclaimer dialog")
    if not any("there is NO WARRANTY" in name for name in _names(dialog)):
        raise CheckFailed("the Disclaimer dialog's text cannot be read")
    _close_with(program, dialog, DISCLAIMER_TITLE, "OK")


CHECKS = [
    about_dialog_controls_are_named,
    disclaimer_dialog_controls_are_named,
]
