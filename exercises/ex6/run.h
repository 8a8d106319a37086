// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <optional>

// Exercise 6: a reading text about meals with twenty-one gaps, filled in any order. Each gap
// stands for an ending, or holds a noun that must be put into its right form.
namespace ex6 {

constexpr int gapCount = 21;
using GapKeys = std::array<QString, gapCount>;

// The texts of the window's messages (Start reads common::captionRestart once a run is complete).
// Solution shows common::solutionPrefix followed by the key of the current gap.
inline const QString msgCorrectForm = QStringLiteral("The correct form is:  "); // F1, then the key
inline const QString msgGapWrong = QStringLiteral("It is wrong. Try again.");
inline const QString msgAccomplished = QStringLiteral("You have accomplished the exercise. Congratulations!");

// Puts the answer key of each gap into gapkeys, by gap number.
void fillgapkeys(GapKeys& gapkeys);

// The text a gap starts with, at load and at every Restart: its noun, or nothing.
QString presetText(int gap);

// The state of the window between its events. A run is on from Start until the last gap is
// right; the window keeps its Start button disabled exactly while running() holds, and disables
// exactly the gaps that are done. Only while a run is on does a gap become current when it gets
// the focus, does a change count, and is a gap judged.
//
// `answerchanged` is the program's shared flag (common::answerchanged): 1 when the current gap
// has changed since it was last judged or since Start.
class GapRun
{
public:
    explicit GapRun(int& answerchanged);

    bool running() const { return m_running; }
    // Once a run has been completed, every later Start is a Restart.
    bool isRestart() const { return m_completed; }
    int curgap() const { return m_curgap; }
    int gapsdone() const { return m_gapsdone; }
    bool isOpen(int gap) const;
    QString key(int gap) const;

    // Start and Restart: a Restart opens every gap again and counts from nought. The window
    // puts the gaps' texts back before it calls this, so that those changes do not count.
    void start();
    // A gap got the focus: while a run is on it becomes the current gap. Whether it did.
    bool enterGap(int gap);
    // The current gap's text changed (typed, deleted, pasted): counted while a run is on.
    void noteChange();
    // Enter, or the focus leaving a gap: whether the current gap is to be judged now. The flag
    // is cleared as the judging begins, so each change is judged at most once.
    bool takeChange();
    // The judging of the current gap's text: exact, apart from the spaces around it.
    bool isRight(const QString& text) const;
    // A right answer: the current gap is done. Whether that completed the run.
    bool gapright();
    bool complete() const { return m_gapsdone == gapCount; }
    // The end of a complete run: the run is off and the current gap is gap 0 again.
    void finish();
    // Where the wrap button sends the focus: the lowest open gap while the run is not complete,
    // or nowhere (it keeps the focus).
    std::optional<int> wrapTarget() const;

private:
    int& m_answerchanged;
    GapKeys m_gapkeys;
    std::array<bool, gapCount> m_done{};
    int m_curgap = 0;
    int m_gapsdone = 0;
    bool m_running = false;
    bool m_completed = false;
};

} // namespace ex6
