// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/spoken.h"

namespace speech {
namespace {

// Turns gap-filling texts into plain strings for a voice to say. readLine() joins the pieces into
// one line and notes where the wanted gap stands; gapSentence() and gapWord() then widen from
// those bounds to a sentence or a word, while readText() takes the whole line. utterance() works
// separately, on texts that are already finished.
bool endsSentence(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!';
}

bool isPunctuation(QChar c)
{
    return endsSentence(c) || c == u',' || c == u';' || c == u':' || c == u')';
}

// The text read as one line, and where the gap's text stands in it.
struct Line
{
    QString text;
    // Stays -1 when the gap is not among the pieces, which callers check before using the bounds;
    // gapEnd is one past the gap's last character.
    qsizetype gapStart = -1;
    qsizetype gapEnd = -1;
};

Line readLine(const QList<common::TextPiece>& pieces, int gap, const GapReader& reader, const QString* answer)
{
    Line line;
    bool lastWasFixed = false;
    for (const common::TextPiece& piece : pieces) {
        const bool isGap = piece.gap >= 0;
        GapReading reading;
        if (isGap && reader)
            reading = reader(piece.gap);
        // Replaces the text only: wholeWord still comes from the reader and decides the spacing.
        if (isGap && piece.gap == gap && answer)
            reading.text = *answer;
        const QString part = isGap ? reading.text.simplified() : piece.text.simplified();
        // Only two fixed pieces are joined this way: "kony-" and "ha" give "konyha", while a
        // hyphen before a gap is kept.
        const bool hyphenated = !isGap && lastWasFixed && line.text.endsWith(u'-') && !part.isEmpty();
        if (hyphenated)
            line.text.chop(1);
        else if (!line.text.isEmpty() && !part.isEmpty() && !(isGap && !reading.wholeWord) &&
                 !isPunctuation(part.front()))
            line.text += u' ';
        // Measured after any space has been added, so the bounds hold the gap's text alone.
        if (isGap && piece.gap == gap) {
            line.gapStart = line.text.size();
            line.gapEnd = line.gapStart + part.size();
        }
        line.text += part;
        if (!part.isEmpty())
            lastWasFixed = !isGap;
    }
    return line;
}

} // namespace

// For example, " jó  napot", "" and "szia!" become "jó napot. Szia!".
QString utterance(const QStringList& parts)
{
    QStringList sentences;
    for (const QString& part : parts) {
        QString sentence = part.simplified();
        if (sentence.isEmpty())
            continue;
        if (!isPunctuation(sentence.back()))
            sentence += u'.';
        // A full stop before a small letter does not end a sentence for the voice.
        if (!sentences.isEmpty())
            sentence[0] = sentence[0].toUpper();
        sentences.append(sentence);
    }
    return sentences.join(u' ');
}

QString readText(const QList<common::TextPiece>& text, const GapReader& reader)
{
    // No gap has the number -1, so no bounds are recorded.
    return readLine(text, -1, reader, nullptr).text;
}

QString gapSentence(const QList<common::TextPiece>& text, int gap, const GapReader& reader)
{
    if (gap < 0)
        return {};
    const Line line = readLine(text, gap, reader, nullptr);
    if (line.gapStart < 0)
        return {};
    // With the gap "ház" in "Jó. Ez ház. Igen.", begin goes from 7 back to 3 and end from 10 to
    // 11, which gives "Ez ház." once trimmed.
    qsizetype begin = line.gapStart;
    while (begin > 0 && !endsSentence(line.text[begin - 1]))
        --begin;
    qsizetype end = line.gapEnd;
    while (end < line.text.size() && !endsSentence(line.text[end]))
        ++end;
    if (end < line.text.size())
        ++end; // the mark that ends the sentence
    return line.text.mid(begin, end - begin).trimmed();
}

QString gapWord(const QList<common::TextPiece>& text, int gap, const GapReader& reader, const QString& answer)
{
    if (gap < 0)
        return {};
    const Line line = readLine(text, gap, reader, &answer);
    if (line.gapStart < 0)
        return {};
    qsizetype begin = line.gapStart;
    // For the ending "ban" after "ház", begin goes from 3 back to 0 and the result is "házban"; a
    // space or hyphen would stop it.
    if (!(reader && reader(gap).wholeWord)) {
        while (begin > 0 && line.text[begin - 1].isLetter())
            --begin;
    }
    return line.text.mid(begin, line.gapEnd - begin).trimmed();
}

} // namespace speech
