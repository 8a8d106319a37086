// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/markruns.h"

#include <QChar>

namespace common {

bool isFollowingMark(char32_t c)
{
    // No mark comes before the combining accents at U+0300: most text is decided here.
    if (c < 0x300)
        return false;
    return QChar::isMark(c) || c == 0x200C || c == 0x200D || (c >= 0x1F3FB && c <= 0x1F3FF);
}

namespace {

// The code point at i and its length in code units; a lone surrogate is a code point of its own.
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(i + 1)), 2};
    return {c.unicode(), 1};
}

} // namespace

qsizetype trailingMarks(QStringView text)
{
    qsizetype count = 0;
    qsizetype i = text.size();
    while (i > 0) {
        qsizetype start = i - 1;
        if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
            --start;
        if (!isFollowingMark(codePointAt(text, start).first))
            break;
        ++count;
        i = start;
    }
    return count;
}

qsizetype leadingMarks(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, length] = codePointAt(text, i);
        if (!isFollowingMark(c))
            break;
        ++count;
        i += length;
    }
    return count;
}

QString boundMarkRuns(const QString& text, qsizetype before, qsizetype after)
{
    // The text is copied in the spans between the marks it leaves out; a text that loses none is
    // kept as it is, not copied.
    QString kept;
    qsizetype copied = 0;
    qsizetype run = before;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, length] = codePointAt(text, i);
        if (!isFollowingMark(c)) {
            run = 0;
        } else if (run < maxMarksInRow) {
            ++run;
        } else {
            if (copied == 0)
                kept.reserve(text.size());
            kept.append(text.constData() + copied, i - copied);
            copied = i + length;
        }
        i += length;
    }
    if (copied == 0)
        kept = text;
    else
        kept.append(text.constData() + copied, text.size() - copied);
    // The last row goes on into the marks after the text: it gives up what does not fit with them.
    for (qsizetype excess = run + after - maxMarksInRow; excess > 0 && trailingMarks(kept) > 0; --excess) {
        const bool pair =
            kept.size() >= 2 && kept.back().isLowSurrogate() && kept.at(kept.size() - 2).isHighSurrogate();
        kept.chop(pair ? 2 : 1);
    }
    return kept;
}

} // namespace common
