// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/gapcontext.h"

namespace common {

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
    // The fixed pieces on each side, up to the next gap.
    QStringList before;
    for (qsizetype i = at - 1; i >= 0 && text[i].gap < 0; --i)
        before.prepend(text[i].text);
    QStringList after;
    for (qsizetype i = at + 1; i < text.size() && text[i].gap < 0; ++i)
        after.append(text[i].text);
    QStringList wordsOfBefore = before.join(u' ').simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList wordsOfAfter = after.join(u' ').simplified().split(u' ', Qt::SkipEmptyParts);
    if (wordsOfBefore.size() > wordsBefore)
        wordsOfBefore = wordsOfBefore.mid(wordsOfBefore.size() - qMax(0, wordsBefore));
    if (wordsOfAfter.size() > wordsAfter)
        wordsOfAfter = wordsOfAfter.mid(0, qMax(0, wordsAfter));
    QStringList parts = wordsOfBefore;
    parts.append(QStringLiteral("…"));
    parts.append(wordsOfAfter);
    return parts.join(u' ');
}

QString gapDescription(const QList<TextPiece>& text, int gap, bool right)
{
    const QString context = gapContext(text, gap);
    return right ? context + QStringLiteral("; answered right") : context;
}

} // namespace common
