# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Debian's Orca so that a test can read what it says, with no speech server:
  orca-logged.py PREFSDIR LOGFILE
Orca writes every utterance to its debug file as a "SPEECH OUTPUT: '...'" line. Three things
are changed, in this process only:
- the debug file is opened line-buffered, so that each line is there as soon as it is said;
- speech is never started: with a speech server Orca 43 stops speaking after a few utterances,
  and without one it still logs every line it would say;
- Orca's look for other Orcas of this user (to refuse to start, or to kill them with -r) sees
  none: this one has a D-Bus session and an AT-SPI bus of its own, and the other screen readers
  of the user, another test's among them, are none of its business."""

import builtins
import runpy
import subprocess
import sys

prefs, log = sys.argv[1], sys.argv[2]

real_open = builtins.open


def line_buffered_log(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, 1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)


builtins.open = line_buffered_log

real_popen = subprocess.Popen


class NoOtherOrcas(real_popen):
    def __init__(self, args, *rest, **kwargs):
        if isinstance(args, str) and args.startswith("pgrep ") and args.endswith(" orca"):
            args = "true"
        super().__init__(args, *rest, **kwargs)


subprocess.Popen = NoOtherOrcas

from orca import speech  # noqa: E402  (after the changes above, before Orca starts)

speech.init = lambda: None

sys.argv = ["orca", "-u", prefs, "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
