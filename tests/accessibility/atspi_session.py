# SPDX-License-Identifier: MIT
"""Drives the real program through the accessibility tree, as a screen reader sees it.

The program runs on the X display and the D-Bus session of the caller (see
run-accessibility-checks.sh, which provides both); everything here talks AT-SPI through
pyatspi, and keystrokes go through the AT-SPI registry's keyboard synthesis.
"""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

MAIN_WINDOW_TITLE = "Velmora, 4.5.1"
KEY_TAB = 0xFF09
INERT_CAPTION = "Average Interest Rate"  # a label that reacts to no click


class CheckFailed(Exception):
    """A check saw something other than what it expected."""


# The company site's name the program was built with (CMake's VELMORA_COMPANY_SITE_NAME).
SITE_NAME_VARIABLE = "VELMORA_A11Y_SITE_NAME"


def configured_site_name():
    """The company site's name the program shows, as the caller passed it in."""
    name = os.environ.get(SITE_NAME_VARIABLE)
    if not name:
        raise CheckFailed(f"{SITE_NAME_VARIABLE} does not name the company site the program shows")
    return name


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(condition, what, timeout=15.0):
    """Returns the first true value of condition(), or fails after timeout seconds."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree changes under us while the program works
            last_error = error
        pump(0.05)
    detail = f" (last error: {last_error!r})" if last_error else ""
    raise CheckFailed(f"timed out after {timeout:g} s waiting for {what}{detail}")


def text_of(accessible):
    """The whole text an accessible exposes through its text interface."""
    return accessible.queryText().getText(0, -1)


def find_all(root, predicate, limit=5000):
    """Every accessible under root (root included) for which predicate holds."""
    found, queue, seen = [], [root], 0
    while queue and seen < limit:
        node = queue.pop(0)
        seen += 1
        try:
            if predicate(node):
                found.append(node)
            queue.extend(child for child in node if child is not None)
        except Exception:
            continue  # a node that went away while it was read
    return found


class Program:
    """One run of the program, started on a prepared data folder and stopped at the end."""

    def __init__(self, executable, data_root, log_path, environment=None):
        self.executable = executable
        self.data_root = data_root
        self.log_path = log_path
        self.environment = dict(environment or {})
        self.process = None
        self.application = None
        self.window = None

    def start(self, activate=True):
        """Starts the program and waits for its window; with `activate`, makes it active."""
        env = dict(os.environ)
        env.update(
            {
                "VELMORA_COMMON_APPDATA": self.data_root,
                "QT_QPA_PLATFORM": "xcb",
                "QT_ACCESSIBILITY": "1",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            }
        )
        env.update(self.environment)
        with open(self.log_path, "ab") as log:
            self.process = subprocess.Popen(
                [self.executable], env=env, stdout=log, stderr=subprocess.STDOUT
            )
        self.application = wait_for(self._own_application, "the program in the accessibility tree")
        self.window = wait_for(
            lambda: self.find(MAIN_WINDOW_TITLE, "frame"), f"the window '{MAIN_WINDOW_TITLE}'"
        )
        if activate:
            self._activate()
        return self

    @staticmethod
    def park_pointer():
        """Moves the pointer to the screen's corner, outside the centred window, so that every
        run starts with the pointer over nothing of the program."""
        pyatspi.Registry.generateMouseEvent(0, 0, pyatspi.MOUSE_ABS)
        pump(0.1)

    def _activate(self):
        # No window manager runs on the private display, so nothing activates the window: a
        # click on a caption, which reacts to nothing, does, as it would on a desktop.
        caption = self.need(INERT_CAPTION)
        x, y, width, height = caption.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + width // 2, y + height // 2, "b1c")
        wait_for(
            lambda: self.window.getState().contains(pyatspi.STATE_ACTIVE),
            "the main window to become active",
        )

    def stop(self):
        if self.process is None:
            return
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(timeout=5)
        self.process = None

    def _own_application(self):
        if self.process.poll() is not None:
            raise CheckFailed(f"the program ended early with status {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None and application.get_process_id() == self.process.pid:
                return application
        return None

    def find(self, name, role_name=None):
        """The one accessible of the program with this name (and role), or None."""
        matches = find_all(
            self.application,
            lambda node: node.name == name
            and (role_name is None or node.getRoleName() == role_name),
        )
        if len(matches) > 1:
            raise CheckFailed(f"{len(matches)} accessibles are named '{name}'")
        return matches[0] if matches else None

    def need(self, name, role_name=None):
        """The accessible with this name (and role); the check fails without it."""
        return wait_for(lambda: self.find(name, role_name), f"an accessible named '{name}'")

    def focus(self, name):
        """Gives the keyboard focus to the named control, as a screen reader user would."""
        control = self.need(name)
        control.queryComponent().grabFocus()
        wait_for(
            lambda: control.getState().contains(pyatspi.STATE_FOCUSED), f"the focus in '{name}'"
        )
        return control

    @staticmethod
    def type_text(text):
        pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)
        pump(0.05)

    @staticmethod
    def press(keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        pump(0.05)

    def enter(self, name, text):
        """Focuses the named field, types text and leaves the field with Tab."""
        self.focus(name)
        self.type_text(text)
        self.press(KEY_TAB)

    def expect_text(self, name, expected, timeout=15.0):
        """Waits until the named accessible's text reads `expected`."""
        control = self.need(name)
        try:
            control.queryText()
        except NotImplementedError:
            raise CheckFailed(f"'{name}' offers no text to read") from None
        seen = []

        def reads_expected():
            seen.append(text_of(control))
            return seen[-1] == expected

        try:
            wait_for(reads_expected, f"'{name}' to read '{expected}'", timeout)
        except CheckFailed as failure:
            last = seen[-1] if seen else "nothing"
            raise CheckFailed(f"{failure}; it reads '{last}'") from None
        return control


class EventRecorder:
    """Records AT-SPI events of the given types while it is active."""

    def __init__(self, *event_types):
        self.event_types = event_types
        self.events = []

    def __enter__(self):
        for event_type in self.event_types:
            pyatspi.Registry.registerEventListener(self._record, event_type)
        return self

    def __exit__(self, *exc):
        for event_type in self.event_types:
            pyatspi.Registry.deregisterEventListener(self._record, event_type)
        return False

    def _record(self, event):
        try:
            source = event.source.name
        except Exception:
            source = None
        self.events.append((event.type, source, event.any_data))

    def inserted_into(self, source_name):
        """The texts announced as inserted into the named accessible, in order."""
        return [
            str(data)
            for event_type, source, data in self.events
            if source == source_name and str(event_type).startswith("object:text-changed:insert")
        ]
