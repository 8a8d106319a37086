// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/random.h"
#include "common/values.h"
#include "exercises/ex234/banks.h"

#include <QString>
#include <optional>

// The run state of window tevu2, which shows exercise 2 (questions answered with the word in
// brackets), 3 (a verb put into the person the question needs) or 4 (reported speech), each in a
// base variant over its first items and a Plus variant over all of them.
//
// Tevu2Run holds everything of the window that is not a control: the counters, the banks of all
// three exercises with their done markers, the draw, the checks and the state of the Start and
// Next buttons. Each handler of the window reads its boxes, takes one step of the run, and then
// shows, beeps or moves the focus as the step's result says.
namespace ex234 {

// Message texts. The two end-of-run texts differ: the one of exercise 3 has no space before the
// opening quotation mark.
inline const QString msgAccomplished =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
inline const QString msgEnded =
    QStringLiteral("The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");

inline const QString captionStart = QStringLiteral("&Start");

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
    std::optional<QString> sentence;      // Text1
    std::optional<QString> verb;          // Text2
    std::optional<QString> questionStart; // Text3
    std::optional<QString> questionEnd;   // Text5
    std::optional<QString> label3;
    std::optional<QString> label6;
    std::optional<QString> label7;
    // Exercise 3: hide Image1(1) to Image1(5), then show Image1(picture). 0 leaves the pictures.
    int picture = 0;
};

// What Start shows beyond the item, by the variant it starts.
struct StartResult
{
    bool clearHistory = false; // a Plus run of exercise 3 begins with an empty history
    bool offerPlus = false;    // a base run shows Plus again
    bool showPlusNote = false; // and in exercise 3 the note on Plus and the line of three boxes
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
    // The sentence accepted, as the history shows it; empty when none.
    QString accepted;
};

class Tevu2Run
{
public:
    // selector is the exercise shown, 2, 3 or 4; any other value is taken as 2. random gives the
    // r in [0, 1) of every draw, each draw taking a fresh one.
    Tevu2Run(common::RandomSource random, int selector);

    // Start and Restart: fills the banks of the exercise, sets up a base or Plus run and draws
    // its first item (display() then holds it). Only a Plus run of exercise 3 begins with an
    // empty history; elsewhere a Restart keeps it.
    StartResult start();

    // The check of Next. answer is the tidied text of Text1 (exercises 2 and 4) or the text of
    // Text2 (exercise 3); it is compared with the key after its surrounding spaces are removed.
    // Does nothing (Ignored) while Next is disabled.
    NextResult next(const QString& answer);

    // Solution: common::solutionPrefix followed by the answer the check expects for the item on show; nothing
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
    // The Hungarian of the item on show, as Read aloud says it; empty while none is on show.
    const QString& spokenItem() const { return m_spokenItem; }
    bool nextEnabled() const { return m_nextEnabled; }
    // "&Start" until a run has ended once in this window, "&Restart" from then on.
    const QString& startCaption() const { return m_hasEnded ? common::captionRestart : captionStart; }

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

    // After this many draws in a row that hit done items, the next item not done is taken
    // (common::drawUntaken).
    static constexpr int maxDrawAttempts = 1000;

private:
    enum class Drawn { Shown, Completed };

    Drawn drawitem(int low, int high);
    int drawUndone(int low, int high);
    void showItem();
    QString spokenItem(int index) const;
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
    QString m_spokenItem;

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
