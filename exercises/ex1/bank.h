// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

// The word bank of exercise 1: 35 base words and the form each takes with -val/-vel. Both
// arrays are indexed from 1 to 35, as the window numbers its words; cell 0 is never used.
namespace ex1 {

constexpr int wordCount = 35;

using Bank = std::array<QString, wordCount + 1>;

// The base word and the expected form of word `index` (1 to 35); empty outside that range.
QString bankWord(int index);
QString bankAnswer(int index);

// Puts the 35 base words into words(1) to words(35).
void fillwords(Bank& words);
// Puts the 35 expected forms into answers(1) to answers(35).
void fillanswers(Bank& answers);

} // namespace ex1
