# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program's accessible tree as the screen-reader tests read it over the AT-SPI bus, and the
keys that type its Hungarian letters."""

import pyatspi

# The keys that the answer boxes turn into Hungarian letters as they are typed.
WORD_KEYS = {"á": "'", "é": ";", "í": "`", "ó": "=", "ö": "0", "ő": "[", "ú": "]", "ü": "-", "ű": "\\",
             "Á": '"', "É": ":", "Í": "~", "Ó": "+", "Ö": ")", "Ő": "{", "Ú": "}", "Ü": "_", "Ű": "|"}
SUFFIX_KEYS = {"á": "'", "é": ";", "í": "`", "ó": "\\", "ö": "[", "ő": "-", "ú": "/", "ü": "]", "ű": "="}


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        yield from descendants(node.getChildAtIndex(i), depth + 1)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def active(node):
    return node.getState().contains(pyatspi.STATE_ACTIVE)


def find(root, role, name=None, test=None):
    """The first node on show below `root` with the role, the name and what `test` asks."""
    for node in descendants(root):
        try:
            if node.getRole() != role or not showing(node):
                continue
            if (name is None or node.name == name) and (test is None or test(node)):
                return node
        except Exception:  # the tree changes under us while windows come and go
            continue
    return None


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)
