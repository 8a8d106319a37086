// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

// The marks that follow a letter: combining accents, the joiners between them, and emoji skin
// tones. A letter with a long row of them is laid out in time that grows with the square of the
// row, so a box takes no more than a few in a row; no language needs more (Unicode's stream-safe
// text allows 30).
namespace common {

constexpr qsizetype maxMarksInRow = 30;

// Whether the code point is such a mark.
bool isFollowingMark(char32_t c);

// How many code points of marks end the text, and how many begin it.
qsizetype trailingMarks(QStringView text);
qsizetype leadingMarks(QStringView text);

// The text to put between `before` marks and `after` marks, with every mark that would make a
// row longer than maxMarksInRow left out; the rest stays as it is. Surrogate pairs stay whole.
QString boundMarkRuns(const QString& text, qsizetype before = 0, qsizetype after = 0);

} // namespace common
