// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// What a screen reader says of a gap beside its name: the words just before it and just after
// it, read from the text around the gap as it stands, so that the gap can be answered without
// sight.
namespace common {

// One piece of a gap-filling text in reading order: fixed text, or a gap (by its number).
struct TextPiece
{
    QString text;
    int gap = -1;

    friend bool operator==(const TextPiece&, const TextPiece&) = default;
};

// The fixed text next to `gap`, the gap itself read as "…": at most `wordsBefore` words back
// and `wordsAfter` words on. Each side stops at another gap, unless it has no word of the text
// yet: then it names that gap and goes on past it. Empty for a gap not in the text.
QString gapContext(const QList<TextPiece>& text, int gap, int wordsBefore = 6, int wordsAfter = 4);

// The description of a gap: its context, and whether it has been answered right. The contexts of
// the text last asked about are kept: a window describes all its gaps at once, in the same text
// at every opening.
QString gapDescription(const QList<TextPiece>& text, int gap, bool right);

// A gap as a screen reader is told of it while the keyboard is elsewhere, in the order it says
// a gap that takes the focus: its name, the text in it if any, and its description.
QString gapTold(const QString& name, const QString& text, const QString& description);

} // namespace common
