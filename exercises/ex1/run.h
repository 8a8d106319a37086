// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/random.h"
#include "exercises/ex1/bank.h"

#include <QString>
#include <optional>

// The run of exercise 1: the word bank, which doubles as the marker of the words drawn in this
// run (a drawn word's cell is emptied), the word on show and the count of right answers.
//
// The window's handlers read their boxes, take one step of the run and show what it says.
namespace ex1 {

inline const QString msgWrong = QStringLiteral("It is wrong. Try again.");
inline const QString msgAccomplished = QStringLiteral("You have accomplished the exercice. Congratulations.");
// Without an access key.
inline const QString captionRestart = QStringLiteral("Restart");
// Each entry of the history ends with this.
inline const QString historySeparator = QStringLiteral("; ");

enum class Outcome {
    Ignored,      // no word on show: nothing happens
    Wrong,        // the word stays on show
    NextWord,     // right; the next word is on show
    Accomplished, // right, and it was the last word of the run
};

struct NextResult
{
    Outcome outcome = Outcome::Ignored;
    // Right answers: the entry to append to the history, and the form accepted.
    QString history;
    QString accepted;
    // NextWord: the word now on show.
    QString word;
};

class Tevu1Run
{
public:
    // random gives the r in [0, 1) of every attempt of a draw.
    explicit Tevu1Run(common::RandomSource random);

    // Start and Restart: draws the first word of a run and returns it. Nothing happens while a
    // word is on show.
    std::optional<QString> start();

    // Next: the word box and the suffix box, each stripped of its surrounding spaces and joined,
    // must be the expected form exactly (letter case counts). Any split between the two boxes will
    // do.
    NextResult next(const QString& text1, const QString& text2);

    // Solution: common::solutionPrefix and the expected form, while a word is on show.
    std::optional<QString> solution() const;

    bool wordOnShow() const { return m_wordOnShow; }
    // The word on show and its expected form; empty while no word is on show.
    QString currentWord() const;
    QString currentAnswer() const;
    // Once a run has been accomplished, every later Start is a Restart.
    bool isRestart() const { return m_completed; }
    int wordno() const { return m_wordno; }
    int solved() const { return m_solved; }
    const Bank& words() const { return m_words; }
    const Bank& answers() const { return m_answers; }

    // A draw takes a fresh r for each attempt; after this many attempts in a row that hit
    // words already drawn it takes the next word not yet drawn (common::drawUntaken).
    static constexpr int maxDrawAttempts = 100;

private:
    std::optional<QString> drawword();
    NextResult acceptanswer(const QString& text1, const QString& text2);

    common::RandomSource m_random;
    Bank m_words;
    Bank m_answers;
    int m_wordno = 0;
    int m_solved = 0;
    bool m_wordOnShow = false;
    bool m_completed = false;
};

} // namespace ex1
