// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The values every window shares. They live for the whole run and are never saved.
namespace common {

inline QString apptitle;
inline QString msgwrong;
inline QString msgcapital;
inline QString msgfullstop;
inline const QString newline = QStringLiteral("\r\n");
// Every Solution button's message begins with this, followed by the expected answer.
inline const QString solutionPrefix = QStringLiteral("The correct solution is: ");
// The caption of Start once a run of exercise 2 to 6 has ended.
inline const QString captionRestart = QStringLiteral("&Restart");
// What a screen reader says after a right answer, with the next item: the keyboard stays where it
// was, and the learner hears the one with the other.
inline QString afterRightAnswer(const QString& item)
{
    return QStringLiteral("Right. ") + item;
}
// The exercise (2, 3 or 4) that tevu2 is to show; tevu5 re-uses it for its current gap.
inline short selector = 0;
// Exercise 6: 1 while the current gap's text has changed since it was last judged or since Start.
inline int answerchanged = 0;

// Fills the shared message texts and sets apptitle to its bare prefix.
void settexts();

} // namespace common
