// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstddef>

// The item banks of exercises 2, 3 and 4 on tevu2. Each bank is a fixed array of strings indexed
// from 0; a filler copies the built-in texts into it cell by cell, so that a Start brings back
// every cell that the run before emptied or changed.
namespace ex234 {

inline constexpr std::size_t ex2Cells = 22;
inline constexpr std::size_t ex3Cells = 50;
inline constexpr std::size_t ex4Cells = 19;
// Only the ten base items of exercise 3 have a fixed key; the key bank has a cell for every item.
inline constexpr std::size_t ex3KeyedItems = 10;

using Ex2Bank = std::array<QString, ex2Cells>;
using Ex3Bank = std::array<QString, ex3Cells>;
using Ex4Bank = std::array<QString, ex4Cells>;

// Exercise 2: the questions (also the marker of items done), the expected answers and the words
// given in brackets.
void kerdlista(Ex2Bank& ex2questions);
void kulcslista(Ex2Bank& ex2keys);
void felel(Ex2Bank& ex2words);

// Exercise 3: question beginnings (each ends with a space), question endings ("?" or a space,
// words and "?"), verbs in dictionary form (also the marker of items done) and the keys of the
// base items 0 to 9. haromklista writes cells 0 to 9 only and leaves the others as they are.
void haromalista(Ex3Bank& ex3starts);
void haromblista(Ex3Bank& ex3ends);
void haromiglista(Ex3Bank& ex3verbs);
void haromklista(Ex3Bank& ex3keys);

// Exercise 4: the speakers (a name, or a noun without its article), the verbs of saying (also
// the marker of items done), the direct-speech sentences and the expected reported sentences.
void kilista(Ex4Bank& ex4subjects);
void kerd4lista(Ex4Bank& ex4verbs);
void mondatlista(Ex4Bank& ex4sentences);
void kulcs4lista(Ex4Bank& ex4keys);

} // namespace ex234
