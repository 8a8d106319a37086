// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/tidyup.h"

namespace common {

static QStringView withoutSpacesAround(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString stripSpaces(const QString& text)
{
    return withoutSpacesAround(text).toString();
}

QString squeezespaces(const QString& text)
{
    // By hand, in one pass: a regular expression finds nothing in a text that holds half of a
    // surrogate pair, which a paste can bring.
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
    const QStringView a = withoutSpacesAround(answer);
    const QStringView b = withoutSpacesAround(key);
    if (a == b)
        return true;
    // The canonical decomposition of a text is at most four times as long as the text and at
    // least half as long (in code units), and canonically equivalent texts share theirs. So texts
    // more than eight times as long as each other differ, and need no normalising, which costs the
    // square of the length of a long run of combining marks.
    if (a.size() > 8 * b.size() || b.size() > 8 * a.size())
        return false;
    return a.toString().normalized(QString::NormalizationForm_C) ==
           b.toString().normalized(QString::NormalizationForm_C);
}

} // namespace common
