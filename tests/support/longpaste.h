// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/textbox.h"

#include <QString>
#include <span>

class Form;

// Long pastes into the answer boxes, for the window tests and the benchmark alike.
namespace longpaste {

// The three kinds of long text a learner may paste.
enum Filler { NoSpaces, DoubleSpaces, ShortLines };
constexpr const char* fillerNames[] = {"no spaces", "double spaces", "short lines"};

QString longText(int filler, qsizetype size);

// Every kind of answer box: the window (with the selector it is opened with) and the box.
struct AnswerBox
{
    const char* what;
    const char* window;
    int selector;
    const char* box;
};
std::span<const AnswerBox> answerBoxes();

// Opens the window from the main menu and presses Start; nullptr if it did not open.
Form* openRun(const QString& window, int selector);

// Each step returns the time the learner waited for it, in nanoseconds.
// Empties the box, pastes the text into it with Ctrl+V, until the window has drawn it.
qint64 paste(TextBox* box, const QString& text);
// Enter in the box, until the window has answered (its message boxes closed by a watcher) and
// drawn.
qint64 enter(TextBox* box);

// Sets the text, then types `key` at its end, until the window has drawn it.
qint64 lastKey(TextBox* box, const QString& text, QChar key);

// Exercise 1 draws the words of its bank in the bank's order, from its next run on.
void drawWordsInTurn();
// The right answer to word `i` of exercise 1's bank, the word box then filled to the brim with
// spaces by a paste (which beeps, as the whole paste does not fit).
void givePaddedAnswer(TextBox* word, TextBox* suffix, int i);

} // namespace longpaste
