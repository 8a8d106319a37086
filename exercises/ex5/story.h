// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>

// The restaurant story of exercise 5: what each gap holds at Start, the key of each gap for the
// three persons, and the story pieces that change with the person.
namespace ex5 {

// The gaps are Text1(0) to Text1(15); the arrays of the window keep one spare element, 16.
constexpr int gapCount = 16;
constexpr int arraySize = gapCount + 1;
using GapTexts = std::array<QString, arraySize>;

// The persons in the order of the combo box.
constexpr int personCount = 3;
const char* personName(int person);

// The constant columns of the gap table, from gap 0; element 16 is empty.
const GapTexts& gapstartTexts();
const GapTexts& ige3Texts();  // "Miklósék"
const GapTexts& ige1Texts();  // "mi"
const GapTexts& ige1bTexts(); // "ti"

// The seven story pieces that Start writes for the chosen person, as Text2 indexes.
constexpr std::array<int, 7> personPieces = {0, 1, 7, 8, 10, 16, 17};
// The text of a piece of personPieces for a person; empty for any other piece or person.
QString personText(int person, int piece);

} // namespace ex5
