// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/tidyup.h"

namespace common {

QString stripSpaces(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString squeezespaces(const QString& text)
{
    QString squeezed;
    squeezed.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ' && squeezed.endsWith(u' '))
            continue;
        squeezed.append(c);
    }
    return squeezed;
}

static bool isFinalMark(QChar c)
{
    return c == u'.' || c == u'?' || c == u'!';
}

TidyResult fullstopcheck(const QString& text)
{
    QString s = stripSpaces(text);
    if (s.size() >= 2 && s.at(s.size() - 2) == u' ' && isFinalMark(s.back()))
        s.remove(s.size() - 2, 1);
    const bool warn = s.isEmpty() || !isFinalMark(s.back());
    if (warn)
        s.append(u'.');
    return {s, warn};
}

TidyResult capitalcheck(const QString& text)
{
    const QString s = stripSpaces(text);
    if (s.isEmpty())
        return {text, false};
    // A letter outside the basic plane is two code units; upper-case it whole.
    const qsizetype firstLength = s.size() > 1 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate() ? 2 : 1;
    const QString first = s.left(firstLength);
    const QString upper = first.toUpper();
    return {upper + s.mid(firstLength), upper != first};
}

bool sameAnswer(const QString& answer, const QString& key)
{
    return stripSpaces(answer).normalized(QString::NormalizationForm_C) ==
           stripSpaces(key).normalized(QString::NormalizationForm_C);
}

} // namespace common
