# SPDX-FileCopyrightText: 2026 The Vimbo! developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a learner who cannot see hears from Orca, step by step: Orca runs beside the program and
logs every line it says; the learner's keys go through the X server, as a keyboard's would. At
each step the test waits for what must be heard, and at the end no line may be a control's
name or the same words twice in a row.
  heard.py PROGRAM
With VIMBO_ORCA_RECORD=1 nothing is checked: each step prints every line Orca said."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from atspitree import SUFFIX_KEYS, WORD_KEYS, active, application, find, text_of

HERE = os.path.dirname(os.path.abspath(__file__))
RECORD = os.environ.get("VIMBO_ORCA_RECORD") == "1"

# The names of controls inside the program ("Text1", "Text2(6)"): a screen reader must never say one.
CONTROL_NAME = re.compile(
    r"\b(Text|Label|Command|Image|Line|SSPanel|Panel3D|Combo|AniButton|AniPushButton|Timer)\d+(\(\d+\))?(?!\w)")

SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")


class Failure(Exception):
    pass


class Orca:
    """Orca in this desktop, writing what it says to a log of its own."""

    def __init__(self, work):
        self.log = os.path.join(work, "orca.log")
        prefs = os.path.join(work, "orca-prefs")
        os.mkdir(prefs)
        self.out = open(os.path.join(work, "orca.out"), "w")
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "orca-logged.py"), prefs, self.log],
            stdout=self.out, stderr=subprocess.STDOUT)
        self.lines = []
        self._read = 0
        try:
            self.wait_line("Orca to start", lambda line: "ORCA: Starting registry" in line, 0, 60)
        except BaseException:
            self.stop()
            raise

    def _update(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                log.seek(self._read)
                chunk = log.read()
        except FileNotFoundError:
            return
        # Only whole lines: Orca may be half-way through one.
        end = chunk.rfind("\n") + 1
        self._read += len(chunk[:end].encode("utf-8", errors="replace"))
        self.lines += chunk[:end].splitlines()

    def mark(self):
        self._update()
        return len(self.lines)

    def said(self, since):
        """What Orca said since line `since`; an utterance of several lines is one."""
        self._update()
        said = []
        lines = self.lines[since:]
        for i, line in enumerate(lines):
            if " - SPEECH OUTPUT: '" not in line:
                continue
            utterance = line
            for more in lines[i + 1:]:
                if SPOKEN.search(utterance) or re.match(r"\d\d:\d\d:\d\d\.\d+ - ", more):
                    break
                utterance += " " + more.strip()
            m = SPOKEN.search(utterance)
            if m:
                said.append(m.group(1))
        return said

    def wait_heard(self, what, pattern, since, timeout):
        end = time.monotonic() + timeout
        while not any(re.search(pattern, line) for line in self.said(since)):
            if self.process.poll() is not None:
                raise Failure(f"Orca ended while waiting for {what}: " + open(self.out.name).read()[-2000:])
            if time.monotonic() > end:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(0.05)

    def wait_line(self, what, test, since, timeout):
        end = time.monotonic() + timeout
        while True:
            self._update()
            if any(test(line) for line in self.lines[since:]):
                return
            if self.process.poll() is not None:
                raise Failure(f"Orca ended while waiting for {what}: " + open(self.out.name).read()[-2000:])
            if time.monotonic() > end:
                raise Failure(f"timed out waiting for {what}")
            time.sleep(0.05)

    def quiet(self, since, settle=1.5, timeout=20):
        """Waits until Orca has said nothing for `settle` seconds; returns what it said."""
        end = time.monotonic() + timeout
        count, last = -1, time.monotonic()
        while time.monotonic() < end:
            now = len(self.said(since))
            if now != count:
                count, last = now, time.monotonic()
            elif time.monotonic() - last > settle:
                break
            time.sleep(0.05)
        return self.said(since)

    def idle(self, settle=0.4, timeout=15):
        """Waits until Orca has written nothing for `settle` seconds: it has dealt with every
        event so far. A busy Orca drops events from a long queue, and a step's lines stay its own."""
        end = time.monotonic() + timeout
        size, last = -1, time.monotonic()
        while time.monotonic() < end:
            try:
                now = os.path.getsize(self.log)
            except OSError:
                now = 0
            if now != size:
                size, last = now, time.monotonic()
            elif time.monotonic() - last > settle:
                return
            time.sleep(0.05)

    def events(self):
        """Orca's log without its braille lines, which no test reads."""
        self._update()
        return [line + "\n" for line in self.lines if "BRAILLE" not in line and line.strip()]

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def until(what, get, timeout=15.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            found = get()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise Failure("timed out waiting for " + what)


class Learner:
    def __init__(self, orca, app):
        self.orca = orca
        self.app = app
        self.record = []  # (step, what was said)
        self.failures = []

    def step(self, name, action, *expected, never=None, timeout=20.0):
        """Does `action`, then waits until each of `expected` was heard: regular expressions, or
        callables that give one once the step is done. `never` must not be heard."""
        self.orca.idle()
        since = self.orca.mark()
        action()
        expected = [pattern() if callable(pattern) else pattern for pattern in expected]
        if RECORD:
            said = self.orca.quiet(since, settle=3.0)
        else:
            try:
                for pattern in expected:
                    self.orca.wait_heard(f"{pattern!r} after {name}", pattern, since, timeout)
            except Failure as failure:
                self.failures.append(f"{name}: {failure}; heard {self.orca.said(since)!r}")
            # Whatever belongs to this step, and nothing of the next.
            said = self.orca.quiet(since, settle=0.6)
            if never and any(re.search(never, line) for line in said):
                self.failures.append(f"{name}: {never!r} was heard: {said!r}")
        self.record.append((name, said))
        return said

    def answer(self, typed):
        """Types an answer and presses Enter, once Orca has caught up with the typing."""
        type_text(typed)
        self.orca.idle()
        keys("Return")

    def alert_text(self):
        alert = until("a message box", lambda: find(self.app, pyatspi.ROLE_ALERT))
        label = until("its text", lambda: find(alert, pyatspi.ROLE_LABEL, test=lambda n: n.name.strip()))
        return label.name

    def window(self, title_end):
        return until("the window " + title_end,
                     lambda: find(self.app, pyatspi.ROLE_FRAME, test=lambda f: title_end in f.name))


def about_box(learner):
    # The information sign comes first in the box's Tab order.
    learner.step("the About box opens", lambda: keys("alt+h", "a"), r"About Vimbo! frame",
                 r"^More information push button")
    learner.step("the sign is pressed", lambda: keys("space"), r"^alert\b", r"Hungarian")
    learner.step("its box closes", lambda: keys("Return"), r"^More information push button")
    learner.step("OK", lambda: keys("Tab", "space"), r"^Exercise 1 push button")


def exercise1(learner):
    learner.step("exercise 1 opens", lambda: keys("alt+1"), r"14\. lecke: 1\.")
    tevu1 = learner.window("14. lecke: 1.")
    word_box = find(tevu1, pyatspi.ROLE_TEXT, "word")
    shown = {}

    def word(new=False):
        # A new word, not the old one or the answer still being typed over it.
        old = (shown.get("word"), shown.get("solution", "")) if new else (None, None)

        def fresh(w):
            return w and w != old[0] and not (old[1] and old[1].startswith(w))

        shown["word"] = until("a word on show", lambda: (w := text_of(word_box)) and fresh(w) and w)
        return re.escape(shown["word"])

    # The word is heard at the suffix box, where the learner types.
    learner.step("Start", lambda: keys("alt+s"), r"^suffix text", word)
    learner.step("Char", lambda: keys("alt+c"), r"á +\( ' \);")
    learner.step("Char again", lambda: keys("alt+c"))

    def solution():
        shown["solution"] = learner.alert_text().rsplit(":", 1)[-1].strip()
        return re.escape(shown["solution"])

    learner.step("Solution", lambda: keys("alt+u"), solution)
    learner.step("the solution's box closes", lambda: keys("Return"), r"^word text", word)

    # Where the stem stays, the ending goes into the suffix box; where it changes, the word is
    # edited in its own box, where the focus is now.
    def answer():
        w, s = shown["word"], shown["solution"]
        if s.startswith(w):
            # Keys typed before the focus has moved would still go to the word box.
            keys("Tab")
            suffix_box = find(tevu1, pyatspi.ROLE_TEXT, "suffix")
            until("the suffix box's focus", lambda: suffix_box.getState().contains(pyatspi.STATE_FOCUSED))
            type_text("".join(SUFFIX_KEYS.get(c, c) for c in s[len(w):]))
        else:
            keys("End")
            same = len(os.path.commonprefix([w, s]))
            keys(*["BackSpace"] * (len(w) - same))
            type_text("".join(WORD_KEYS.get(c, c) for c in s[same:]))
        learner.orca.idle()
        keys("Return")

    learner.step("a right answer", answer, lambda: r"^Right\. " + word(new=True) + r"\.?$")
    learner.step("a wrong answer", lambda: learner.answer("xx"), r"^It is wrong")
    learner.step("the wrong answer's box closes", lambda: keys("Return"), r"^suffix text", word)


def hungarian(text):
    return "".join(WORD_KEYS.get(c, c) for c in text)


def sentence_items(learner, box, is_item):
    """Start, Solution, a right and a wrong answer in the answer box of exercise 2 or 4. The box
    tells the item on show: a description for which `is_item` holds."""
    shown = {}

    def item(new=False):
        old = shown.get("item") if new else None
        shown["item"] = until("an item", lambda: (d := box.description) and is_item(d) and d != old and d)
        # However its runs of spaces are said.
        return r"\s+".join(re.escape(word) for word in shown["item"].split())

    learner.step("Start", lambda: keys("alt+s"), r"^answer box text", item)

    def solution():
        shown["solution"] = learner.alert_text().split(": ", 1)[-1].strip()
        return re.escape(shown["solution"])

    learner.step("Solution", lambda: keys("alt+l"), solution)
    learner.step("the solution's box closes", lambda: keys("Return"), r"^answer box text", item)
    learner.step("a right answer", lambda: learner.answer(hungarian(shown["solution"])),
                 lambda: r"^Right\. " + item(new=True))
    learner.step("a wrong answer", lambda: learner.answer("Nem."), r"wrong")
    learner.step("the wrong answer's box closes", lambda: keys("Return"), r"^answer box text", item)


def exercise2(learner):
    learner.step("exercise 2 opens", lambda: keys("alt+2"), r"14\. lecke: 2\b", r"^2\. Answer the questions")
    tevu2 = learner.window("14. lecke: 2")
    box = find(tevu2, pyatspi.ROLE_TEXT, "answer box")
    sentence_items(learner, box, lambda description: "?" in description)
    learner.step("exercise 3 in the same window", lambda: keys("alt+3"), r"^Start push button",
                 r"^3\. Put in the correct form of the verb")
    learner.step("exercise 3 starts", lambda: keys("alt+s"), r"^verb text", r" … .*; the person: ")
    # Exercise 4 shares the window.
    learner.step("exercise 4 in the same window", lambda: keys("alt+4"), r"^Start push button",
                 r"^4\. Make sentences\. Use reported speech")
    # The speaker, the sentence and the verb of saying in brackets.
    sentence_items(learner, box, lambda description: description.endswith(")"))


def exercise5(learner):
    learner.step("exercise 5 opens", lambda: keys("alt+5"), r"14\. lecke: 5\.")
    # From Start by Solution, Exit, Help and Char.
    learner.step("Tab to the person box", lambda: keys(*["Tab"] * 5), r"^Whose story: editable combo box",
                 r"^Miklósék\.$")
    learner.step("Start", lambda: keys("alt+s"), r"^Gap 1 of 16 text", r"^Miklósék meghív … a barátaikat")
    # Alt+O is also the window's menu: the key comes to Solution, and Space presses it.
    learner.step("Solution", lambda: keys("alt+o", "space"), r"^The correct solution is: ")
    learner.step("the solution's box closes", lambda: keys("Return"), r"^Gap 1 of 16 text",
                 r"^Miklósék meghív … ")
    learner.step("a wrong answer", lambda: learner.answer("xx"), r"wrong")
    learner.step("the wrong answer's box closes", lambda: keys("Return"), r"^Gap 1 of 16 text", r"^xx\.$")
    learner.step("Tab to a gap with a verb", lambda: keys("Tab"), r"^Gap 2 of 16 text", r"^iszik\.$",
                 r" … egy pohár konyakot")
    # Alt+O is both Solution and the menu, in turn: the person box is reached through its field.
    combo = find(learner.window("14. lecke: 5"), pyatspi.ROLE_COMBO_BOX)
    field = find(combo, pyatspi.ROLE_TEXT)
    learner.step("back to the person box", lambda: field.queryComponent().grabFocus(),
                 r"^Whose story: editable combo box")
    # The pieces of the story follow in the Tab order. Each is heard once: a line of one
    # piece, the editable one, and one that ends with a line break.
    for piece, role in (("Miklósék meghív", "read only text"), ("a barátaikat egy étterembe. Először otthon", "text"),
                        ("egy pohár", "read only text")):
        said = learner.step(f"Tab to the piece {piece!r}", lambda: keys("Tab"), rf"^{role}\.?$",
                            rf"^{re.escape(piece)}\.?$")
        heard = sum(line.count(piece) for line in said)
        if heard > 1 and not RECORD:
            learner.failures.append(f"the piece {piece!r} was heard {heard} times: {said!r}")
    learner.step("Shift+Tab back to the person box", lambda: keys(*["shift+Tab"] * 3),
                 r"^Whose story: editable combo box")
    # The pick sends the keyboard to Start; the person and the current gap are told all the same.
    learner.step("a person switch", lambda: keys("Down"), r"^Start push button",
                 r"^Whose story: mi\. Gap 2 of 16\. iszik\. a barátaikat .* … egy pohár konyakot")


def exercise6(learner):
    learner.step("exercise 6 opens", lambda: keys("alt+6"), r"14\. lecke: 6\.")
    learner.step("Start", lambda: keys("alt+s"), r"^Gap 1 of 21 text", r"^A magyar … szeretnek")
    for n in range(2, 5):
        learner.step(f"Tab to gap {n}", lambda: keys("Tab"), rf"^Gap {n} of 21 text", r" … ")
    learner.step("Tab to a gap with a word in it", lambda: keys("Tab"), r"^Gap 5 of 21 text", r"^sonka\.$")
    last = find(learner.window("14. lecke: 6"), pyatspi.ROLE_TEXT, "Gap 21 of 21")
    learner.step("the last gap", lambda: last.queryComponent().grabFocus(), r"^Gap 21 of 21 text")
    learner.step("Tab from the last gap", lambda: keys("Tab"), r"^Gap 1 of 21 text", never=r"Back to the first")


def main():
    for tool in ("/usr/bin/orca", "/usr/bin/xdotool"):
        if not os.path.exists(tool):
            print(f"skipped: {tool} is not installed (make deps installs it)")
            return 77
    # A timeout's SIGTERM still stops Orca and the program, on the way out through `finally`.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    work = tempfile.mkdtemp(prefix="vimbo-orca-")
    orca = Orca(work)
    program = subprocess.Popen([sys.argv[1]], env=os.environ)
    try:
        app = until("the program on the bus", lambda: application(program.pid), 30)
        learner = Learner(orca, app)
        since = orca.mark()
        # The window manager gives the new window the focus; only then has Orca something to say.
        until("the main menu to take the focus", lambda: find(app, pyatspi.ROLE_FRAME, test=active), 30)
        orca.wait_line("the main menu", lambda line: "Exercise 1 push button" in line, 0, 30)
        learner.record.append(("the main menu opens", orca.quiet(since)))
        try:
            about_box(learner)
            exercise1(learner)
            exercise2(learner)
            exercise5(learner)
            exercise6(learner)
        finally:
            for name, said in learner.record:
                print(f"== {name}")
                for line in said:
                    print(f"   {line!r}")
    except Failure:
        # What Orca last heard of the program, for a run that cannot be repeated at will.
        print("The end of Orca's log:\n" + "".join(orca.events()[-60:]))
        raise
    finally:
        program.terminate()
        program.wait(10)
        orca.stop()
    if RECORD:
        return 0
    problems = list(learner.failures)
    everything = [line for _, said in learner.record for line in said]
    for line in everything:
        if CONTROL_NAME.search(line):
            problems.append(f"a control's name was heard: {line!r}")
    # Orca echoes each key with a space after its name ("x ", "left alt "): a key typed twice is
    # heard twice, and rightly.
    words = [line for line in everything if line.strip() and not line.endswith(" ")]
    for before, line in zip(words, words[1:]):
        if line == before:
            problems.append(f"heard twice in a row: {line!r}")
    if problems:
        print("FAIL:\n  " + "\n  ".join(problems))
        print("Orca's log:", orca.log)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("PASS")
    return 0


sys.exit(main())
