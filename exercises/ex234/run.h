// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/random.h"
#include "exercises/ex234/banks.h"

#include <QString>
#include <optional>

// The run state of window tevu2, which shows exercise 2 (questions answered with the word in
// brackets), 3 (a verb put into the person the question needs) or 4 (reported speech), each in a
// base variant over its first items and a Plus variant over all of them.
//
// Tevu2Run holds everything of the window that is not a control: the counters, the banks of all
// three exercises with their done markers, the draw, the checks and the state of the Start and
// Next buttons. A handler of the window reads its boxes, calls one step of the run, and then
// shows, beeps or moves the focus as listed below. Message boxes go through common::message with
// the title apptitle; the beep through common::beep.
//
// Opening the window (Load), after centring it and switching On&Top on:
//   run = Tevu2Run(common::clockRandom(), common::selector);
//   Label2 = openingInstruction(selector); title = apptitle + titleSuffix(selector);
//   exercises 2 and 4: hide Text2, Text3, Text5, show Text1; exercise 3: show Text2, Text3, Text5,
//   hide Text1; disable the go-to button of the exercise ("&2" Command6, "&3" Command7, "&4"
//   Command10). Start reads startCaption() ("&Start"), Next is disabled, Plus and Label1 shown,
//   pictures hidden, labels and boxes empty.
//
// Start / Restart (Command1):
//   1. enable Next and make it the default button;
//   2. exercise 3 in the Plus variant only: empty Text4 (elsewhere a Restart keeps the history);
//   3. run.start(), then apply display() (see Tevu2Display);
//   4. base variant: show Plus; exercise 3 base also shows Label1 and Text2, Text3, Text5 and
//      hides Text1;
//   5. focus: exercise 3 into Text2; exercises 2 and 4 to "&6" (Command12) and then into Text1,
//      so that Text1 gets the focus afresh and its GotFocus puts the caret after the space;
//   6. disable Start.
//
// Next (Command2), only while nextEnabled():
//   exercises 2 and 4, on Text1, in this order (each box shown before the next step starts):
//     Text1 = common::squeezespaces(Text1);
//     f = common::fullstopcheck(Text1); if f.warn: message(exclamation, msgfullstop); Text1 = f.text;
//     c = common::capitalcheck(Text1); Text1 = c.text; if c.warn: beep, message(exclamation,
//     msgcapital);
//     r = run.next(Text1);
//   exercise 3: r = run.next(Text2) (nothing is tidied).
//   Then, by r.outcome:
//     Ignored: nothing more (the item on show does not belong to the exercise now shown).
//     Wrong: beep; message(exclamation, common::msgwrong); exercise 3 puts the focus into Text2.
//       The item, its picture and the typed text stay.
//     NextItem: append r.history to Text4 (caret to its end); apply display(); focus as in Start
//       step 5 (exercise 3: into Text2 with the caret at the end of its text).
//     Accomplished (exercises 2 and 4, last item of the run): append r.history to Text4;
//       message(exclamation, msgAccomplished); disable Next (it stays the default button); enable
//       Start with startCaption() ("&Restart") and give it the focus; then apply display()
//       (exercise 2 empties Label3 and keeps the last word in Label6; exercise 4 changes nothing).
//     Ended (exercise 3 after its last item, or any right answer while no run is set up): append
//       r.history to Text4 when it is not empty; beep; Next stops being the default button and is
//       disabled; message(critical, msgEnded); enable Start with startCaption() ("&Restart");
//       empty Text2, Text1, Text3, Text5 and Label3; hide all six pictures; give Start the focus.
//
// Solution (Command8): if auto text = run.solution(): message(information, *text); then the focus
//   goes into Text2 in exercise 3, into Text1 otherwise. Nothing happens while Next is disabled.
//
// Plus: run.plus(); empty Text4 and Text1; hide all six pictures; enable Start and give it the
//   focus; empty Text2, Text3, Text5; hide Label1; empty Label3, Label6, Label7; hide Plus. Start's
//   caption, Label2, Next's state and the banks stay as they are.
//
// Switch "&2", "&3", "&4" (Command6, Command7, Command10): run.switchTo(n); common::selector = n;
//   show Plus; Label2 = switchInstruction(n); title = apptitle + titleSuffix(n); enable all six
//   go-to buttons, then disable the one of n; enable Start and give it the focus; empty Text4.
//   n = 2: hide pictures 1 to 5; show and empty Label3 and Label6; hide Label7; hide Text2, Text3,
//          Text5; show Text1.
//   n = 3: show Text2, Text3, Text5 (they keep their text); hide Text1; empty Label3, Label6,
//          Label7; the pictures stay as they are.
//   n = 4: hide pictures 1 to 5; show and empty Label3, Label6 and Label7; hide Text2, Text3,
//          Text5; show Text1.
//   Label1, Start's caption, the text of Text1, Next's state and the banks stay as they are.
namespace ex234 {

// Message texts. The two end-of-run texts differ: the one of exercise 3 has no space before the
// opening quotation mark.
inline const QString msgAccomplished =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
inline const QString msgEnded =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");
inline const QString solutionPrefix = QStringLiteral("The correct solution is: ");

inline const QString captionStart = QStringLiteral("&Start");
inline const QString captionRestart = QStringLiteral("&Restart");

// Label2 when the window opens, and after a switch inside the window; "" for a selector other
// than 2, 3 or 4.
QString openingInstruction(int selector);
QString switchInstruction(int selector);
// The window title is apptitle followed by ": 2", ": 3" or ": 4".
QString titleSuffix(int selector);

// What the window writes for the item on show after a step of the run. An unset text leaves its
// control as it is.
struct Tevu2Display
{
    std::optional<QString> text1;
    std::optional<QString> text2;
    std::optional<QString> text3;
    std::optional<QString> text5;
    std::optional<QString> label3;
    std::optional<QString> label6;
    std::optional<QString> label7;
    // Exercise 3: hide Image1(1) to Image1(5), then show Image1(picture). 0 leaves the pictures.
    int picture = 0;
};

enum class NextOutcome {
    Ignored,      // nothing happens
    Wrong,        // wrong answer: beep and msgwrong, the item stays
    NextItem,     // right answer, the next item is on show
    Accomplished, // right answer to the last item of a run of exercise 2 or 4
    Ended,        // right answer that ends the run the way exercise 3 does (vege)
};

struct NextResult
{
    NextOutcome outcome = NextOutcome::Ignored;
    // The text to append to the history box Text4, newline included; empty when none.
    QString history;
};

class Tevu2Run
{
public:
    // selector is the exercise shown, 2, 3 or 4; any other value is taken as 2. random gives the
    // r in [0, 1) of every draw, each draw taking a fresh one.
    Tevu2Run(common::RandomSource random, int selector);

    // Start and Restart: fills the banks of the exercise, sets up a base or Plus run and draws
    // its first item (display() then holds it).
    void start();

    // The check of Next. answer is the tidied text of Text1 (exercises 2 and 4) or the text of
    // Text2 (exercise 3); it is compared with the key after its surrounding spaces are removed.
    // Does nothing (Ignored) while Next is disabled.
    NextResult next(const QString& answer);

    // Solution: solutionPrefix followed by the answer the check expects for the item on show; nothing
    // while Next is disabled. In exercise 3's Plus variant this stores the item's stem, as the
    // check does, so a Solution followed by a check expects the same string.
    std::optional<QString> solution();

    // Plus: the next Start runs the Plus variant of the same exercise; any run going on is
    // abandoned (Next keeps its state).
    void plus();

    // The switch inside the window to exercise 2, 3 or 4, base variant, no run set up (Next keeps
    // its state). Any other value is ignored.
    void switchTo(int selector);

    const Tevu2Display& display() const { return m_display; }
    bool nextEnabled() const { return m_nextEnabled; }
    // "&Start" until a run has ended once in this window, "&Restart" from then on.
    const QString& startCaption() const { return m_hasEnded ? captionRestart : captionStart; }

    int selector() const { return m_selector; }
    int itemno() const { return m_itemno; }
    int itemsdone() const { return m_itemsdone; }
    int itemcount() const { return m_itemcount; }
    int plusmode() const { return m_plusmode; }
    short person() const { return m_person; }
    const QString& ending() const { return m_ending; }

    // The draw range of the exercise and variant now set: 0 to 7, 9 or 8 in the base variant of
    // exercises 2, 3 and 4, and 0 to 21, 49 or 18 in the Plus variant.
    int high() const;
    // Whether the item's cell in the active exercise's marker bank is blank (done in this run).
    bool isDone(int index) const;

    const Ex2Bank& ex2questions() const { return m_ex2questions; }
    const Ex2Bank& ex2keys() const { return m_ex2keys; }
    const Ex2Bank& ex2words() const { return m_ex2words; }
    const Ex3Bank& ex3starts() const { return m_ex3starts; }
    const Ex3Bank& ex3ends() const { return m_ex3ends; }
    const Ex3Bank& ex3verbs() const { return m_ex3verbs; }
    const Ex3Bank& ex3keys() const { return m_ex3keys; }
    const Ex4Bank& ex4subjects() const { return m_ex4subjects; }
    const Ex4Bank& ex4verbs() const { return m_ex4verbs; }
    const Ex4Bank& ex4sentences() const { return m_ex4sentences; }
    const Ex4Bank& ex4keys() const { return m_ex4keys; }

    // Give up after this many draws in a row that hit done items (see drawitem).
    static constexpr int maxDrawAttempts = 1000;

private:
    enum class Drawn { Shown, Completed };

    Drawn drawitem(int low, int high);
    int drawUndone(int low, int high);
    void showItem();
    void completion();
    void vege();
    void szemely();
    void randa(int low, int high);
    NextResult rightanswer(const QString& answer);
    std::optional<QString> expectedAnswer();
    const QString& markerCell(int index) const;
    QString& markerCell(int index);
    int markerCells() const;

    common::RandomSource m_random;
    int m_selector = 2;
    int m_itemno = 0;
    int m_itemsdone = 0;
    int m_itemcount = 0;
    int m_plusmode = 0;
    short m_person = 0;
    QString m_ending;
    bool m_nextEnabled = false;
    bool m_hasEnded = false;
    Tevu2Display m_display;

    Ex2Bank m_ex2questions;
    Ex2Bank m_ex2keys;
    Ex2Bank m_ex2words;
    Ex3Bank m_ex3starts;
    Ex3Bank m_ex3ends;
    Ex3Bank m_ex3verbs;
    Ex3Bank m_ex3keys;
    Ex4Bank m_ex4subjects;
    Ex4Bank m_ex4verbs;
    Ex4Bank m_ex4sentences;
    Ex4Bank m_ex4keys;
};

} // namespace ex234
