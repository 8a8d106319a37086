// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/gapcontext.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace common {
namespace {

// The fixed pieces text[from] to text[to - 1] as one text. A word that a piece breaks over its
// line with a hyphen ("főze-" and "lék") is read whole.
QString joined(const QList<TextPiece>& text, qsizetype from, qsizetype to)
{
    QString out;
    for (qsizetype i = from; i < to; ++i) {
        const QString piece = text[i].text.simplified();
        if (piece.isEmpty())
            continue;
        const bool broken =
            out.size() >= 2 && out.endsWith(u'-') && out.at(out.size() - 2).isLetter() && piece.at(0).isLower();
        if (broken)
            out.chop(1);
        else if (!out.isEmpty())
            out += u' ';
        out += piece;
    }
    return out;
}

bool isWord(const QString& token)
{
    return std::any_of(token.begin(), token.end(), [](QChar c) { return c.isLetter(); });
}

// The words on one side of the gap at `at`, in reading order: at most `limit`, going `step`
// (-1 or 1) away from it. The words stop at another gap once one of them is a word of the text;
// a gap passed before that is named ("gap 6"), so that a gap next to a gap still tells where it is.
QStringList side(const QList<TextPiece>& text, qsizetype at, int step, int limit)
{
    struct Token
    {
        QString text;
        bool gap;
    };
    QList<Token> tokens; // the nearest first
    int words = 0;       // a gap's name is two
    bool found = false;
    qsizetype i = at + step;
    while (i >= 0 && i < text.size() && words < limit) {
        if (text[i].gap >= 0) {
            if (found || words + 2 > limit)
                break;
            tokens.append({QStringLiteral("gap %1").arg(text[i].gap + 1), true});
            words += 2;
            i += step;
            continue;
        }
        qsizetype j = i;
        while (j >= 0 && j < text.size() && text[j].gap < 0)
            j += step;
        QStringList stretch = joined(text, qMin(i, j - step), qMax(i, j - step) + 1).split(u' ', Qt::SkipEmptyParts);
        if (step < 0)
            std::reverse(stretch.begin(), stretch.end());
        for (const QString& word : std::as_const(stretch)) {
            if (words >= limit)
                break;
            tokens.append({word, false});
            ++words;
            found = found || isWord(word);
        }
        i = j;
    }
    // A gap with no text beyond it tells nothing.
    while (!tokens.isEmpty() && tokens.last().gap)
        tokens.removeLast();
    QStringList out;
    for (const Token& token : std::as_const(tokens))
        out.append(token.text);
    if (step < 0)
        std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

QString gapContext(const QList<TextPiece>& text, int gap, int wordsBefore, int wordsAfter)
{
    qsizetype at = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].gap == gap && gap >= 0) {
            at = i;
            break;
        }
    }
    if (at < 0)
        return {};
    QStringList parts = side(text, at, -1, qMax(0, wordsBefore));
    parts.append(QStringLiteral("…"));
    parts.append(side(text, at, 1, qMax(0, wordsAfter)));
    return parts.join(u' ');
}

QString gapDescription(const QList<TextPiece>& text, int gap, bool right)
{
    // The texts last asked about, the latest first: one for each window that has gaps.
    struct Known
    {
        QList<TextPiece> text;
        QHash<int, QString> contexts;
    };
    static QList<Known> known;
    qsizetype at = 0;
    while (at < known.size() && !known[at].text.isSharedWith(text) && known[at].text != text)
        ++at;
    if (at == known.size()) {
        if (known.size() == 4)
            known.removeLast();
        known.prepend({text, {}});
    } else if (at > 0) {
        known.move(at, 0);
    }
    QHash<int, QString>& contexts = known.first().contexts;
    auto found = contexts.constFind(gap);
    if (found == contexts.cend())
        found = contexts.insert(gap, gapContext(text, gap));
    const QString& context = *found;
    return right ? context + QStringLiteral("; answered right") : context;
}

QString gapTold(const QString& name, const QString& text, const QString& description)
{
    QStringList told{name, text.simplified(), description};
    told.removeAll(QString());
    return told.join(QStringLiteral(". "));
}

} // namespace common
