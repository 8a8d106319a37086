// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/gapcolours.h"

namespace common {

void setpalette()
{
    hopen = QStringLiteral("&Hbbccdd");
    hclosed = QStringLiteral("&H7799cc");
    aclosed = QStringLiteral("&H00aa00");
    aopen = QStringLiteral("&Hcceecc");
    alopen = QStringLiteral("&Hbbc0ff");
    alclosed = QStringLiteral("&H0000ff");
    topen = QStringLiteral("&Hc0eeff");
    tclosed = QStringLiteral("&H10BBFF");
}

std::optional<quint32> colourNumber(const QString& text)
{
    // "&H" and one to eight hexadecimal digits, nothing else.
    if (!text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) || text.size() < 3 || text.size() > 10)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : QStringView(text).mid(2)) {
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | quint32(digit);
    }
    return value;
}

std::optional<quint32> openColour(const QString& kind)
{
    if (kind == QLatin1String("a"))
        return colourNumber(aopen);
    if (kind == QLatin1String("al"))
        return colourNumber(alopen);
    if (kind == QLatin1String("t"))
        return colourNumber(topen);
    if (kind == QLatin1String("h"))
        return colourNumber(hopen);
    return std::nullopt;
}

std::optional<quint32> closedColour(const QString& kind)
{
    if (kind == QLatin1String("a"))
        return colourNumber(aclosed);
    if (kind == QLatin1String("al"))
        return colourNumber(alclosed);
    if (kind == QLatin1String("t"))
        return colourNumber(tclosed);
    if (kind == QLatin1String("h"))
        return colourNumber(hclosed);
    return std::nullopt;
}

QString openKindOf(quint32 background)
{
    if (colourNumber(hopen) == background)
        return QStringLiteral("h");
    if (colourNumber(alopen) == background)
        return QStringLiteral("al");
    return {};
}

} // namespace common
