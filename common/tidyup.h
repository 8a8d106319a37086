// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The tidy-up of a typed sentence before it is compared with its key. Each routine takes the
// box's text and gives the text to put back and whether its warning is due; the window shows
// the warning in the routine's own order (see the window's Next step).
namespace common {

struct TidyResult
{
    QString text;
    bool warn = false;
};

// Every run of spaces becomes a single space; nothing else changes.
QString squeezespaces(const QString& text);

// Strips the spaces around the sentence, pulls a final mark onto the word before it, and
// appends a full stop (with the warning, shown before the stop is added) if no mark ends it.
TidyResult fullstopcheck(const QString& text);

// Strips the spaces around the sentence and capitalises its first letter; the warning is due
// when that changed the letter (the box is rewritten before the warning is shown).
TidyResult capitalcheck(const QString& text);

// Removes leading and trailing spaces (the space character only, as the answer keys expect).
QString stripSpaces(const QString& text);

// The one comparison of an answer with its key: exact after the surrounding spaces are removed,
// on canonically equivalent text, so a decomposed ő equals the key's ő.
bool sameAnswer(const QString& answer, const QString& key);

} // namespace common
