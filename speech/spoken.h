// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/gapcontext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// What Read aloud says: Hungarian only, and only what the program itself vouches for (its own
// texts and the answers it has accepted), never a learner's unchecked typing.
namespace speech {

// Several texts said as one utterance, each as a sentence of its own: the spaces around each are
// squeezed, empty ones are left out, one that does not end in punctuation gets a full stop, and
// each after the first begins with a capital letter, so that the voice pauses between them.
QString utterance(const QStringList& parts);

// How a gap of a gap-filling text is read: its text, and whether it is a word of its own or the
// ending of the word before it.
struct GapReading
{
    QString text;
    bool wholeWord = false;
};
using GapReader = std::function<GapReading(int gap)>;

// The text read as one line: the fixed pieces with their line breaks and spaces squeezed, an
// ending joined to its word, punctuation to the word before it, and a word split by a hyphen at
// the end of a piece joined again.
QString readText(const QList<common::TextPiece>& text, const GapReader& reader);

// The sentence of the text that holds `gap`, each gap read as `reader` says; empty for a gap not
// in the text. A sentence ends with a full stop, a question mark or an exclamation mark.
QString gapSentence(const QList<common::TextPiece>& text, int gap, const GapReader& reader);

// The word that `gap` completes when it holds `answer`: for an ending, the word before it with
// the ending; for a whole word, the answer alone.
QString gapWord(const QList<common::TextPiece>& text, int gap, const GapReader& reader, const QString& answer);

} // namespace speech
