# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Exercise 1 as a learner who cannot see does it, over the AT-SPI bus as a screen reader sees
the program: open the exercise from the main menu, press Start, ask for the solution and hear
it from the message box, type it into the answer box found by its accessible name, press Enter
and read the history box through the accessible text interface."""

import os
import re
import subprocess
import sys
import time

import pyatspi
from atspitree import SUFFIX_KEYS, WORD_KEYS, application, descendants, find, text_of

# The names of controls inside the program: a screen reader must never say one.
CONTROL_NAME = re.compile(
    r"^(Text|Label|Command|Image|Line|SSPanel|Panel3D|Combo|AniButton|AniPushButton|Plus|Timer)\d*(\(\d+\))?$")

KEYSYM = {"\b": 0xFF08, "\n": 0xFF0D}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def wait_for(what, find, timeout=15.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def window(app, title_end):
    return find(app, pyatspi.ROLE_FRAME, test=lambda f: f.name.endswith(title_end))


def press(button):
    button.queryAction().doAction(0)


def type_keys(keys):
    for key in keys:
        pyatspi.Registry.generateKeyboardEvent(KEYSYM.get(key, ord(key)), None, pyatspi.KEY_SYM)
        time.sleep(0.02)


def no_control_names(root, where):
    for node in descendants(root):
        if CONTROL_NAME.match(node.name or ""):
            fail(f"{where}: a {node.getRoleName()} is named {node.name!r}")


def main():
    program = subprocess.Popen([sys.argv[1]], env=os.environ)
    try:
        app = wait_for("the program on the bus", lambda: application(program.pid))
        menu = wait_for("the main menu", lambda: window(app, "14. lecke"))
        no_control_names(menu, "main menu")
        first = wait_for("exercise 1's button", lambda: find(menu, pyatspi.ROLE_PUSH_BUTTON, "Exercise 1"))
        if first.description != "Put in the correct suffixes. (-val, -vel)":
            fail(f"exercise 1's button is described as {first.description!r}")
        press(first)

        ex1 = wait_for("exercise 1", lambda: window(app, "14. lecke: 1."))
        press(wait_for("Start", lambda: find(ex1, pyatspi.ROLE_PUSH_BUTTON, "Start")))
        word_box = wait_for("the word box", lambda: find(ex1, pyatspi.ROLE_TEXT, "word"))
        word = wait_for("a word on show", lambda: text_of(word_box))
        no_control_names(ex1, "exercise 1")

        # The solution comes as an alert with its text.
        press(find(ex1, pyatspi.ROLE_PUSH_BUTTON, "Solution"))
        alert = wait_for("the solution's message box", lambda: find(app, pyatspi.ROLE_ALERT))
        label = wait_for("its text", lambda: find(alert, pyatspi.ROLE_LABEL, test=lambda n: n.name.strip()))
        solution = label.name.rsplit(":", 1)[-1].strip()  # "The correct solution is: kanállal"
        press(find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the message box to close", lambda: find(app, pyatspi.ROLE_ALERT) is None or None)

        # Where the word's stem stays, the ending goes into the suffix box; where it changes,
        # the word is edited in its own box.
        if solution.startswith(word):
            box = wait_for("the suffix box", lambda: find(ex1, pyatspi.ROLE_TEXT, "suffix"))
            keys = "".join(SUFFIX_KEYS.get(c, c) for c in solution[len(word):])
        else:
            box = word_box
            same = len(os.path.commonprefix([word, solution]))
            keys = "\b" * (len(word) - same) + "".join(WORD_KEYS.get(c, c) for c in solution[same:])
        box.queryComponent().grabFocus()
        wait_for("the answer box to take the focus", lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
        type_keys(keys + "\n")

        history = find(ex1, pyatspi.ROLE_TEXT, "answered words")
        heard = wait_for("the answer in the history", lambda: solution in text_of(history) and text_of(history))
        if find(app, pyatspi.ROLE_ALERT) is not None:
            fail("a message box came after the right answer")
        print(f"word {word!r}, solution {solution!r}, typed {keys!r}, history {heard.strip()!r}")
        print("PASS")
    finally:
        program.terminate()
        program.wait(10)


main()
