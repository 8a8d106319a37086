// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/gapcolours.h"

namespace common {

// The eight texts filled in here are shared state: a lookup picks the pair for a kind, then parses
// the open or the closed text into a number at each call. Until this has run the texts are empty,
// so parsing fails and both lookups return nothing.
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
        // Each digit moves the earlier ones up four bits, so "&H10BBFF" ends as 0x10BBFF. Eight
        // digits just fill the 32 bits, which is why longer texts are refused above.
        value = value << 4 | quint32(digit);
    }
    return value;
}

namespace {

// The colour texts of each kind, open and closed.
struct KindColours
{
    QLatin1StringView kind;
    // References, not copies: the table is built once, at the first lookup, yet still sees texts
    // stored by a later setpalette.
    const QString& open;
    const QString& closed;
};

const KindColours* coloursOf(const QString& kind)
{
    static const KindColours kinds[] = {
        {QLatin1StringView("h"), hopen, hclosed},
        {QLatin1StringView("a"), aopen, aclosed},
        {QLatin1StringView("al"), alopen, alclosed},
        {QLatin1StringView("t"), topen, tclosed},
    };
    for (const KindColours& colours : kinds) {
        if (kind == colours.kind)
            return &colours;
    }
    return nullptr;
}

} // namespace

std::optional<quint32> openColour(const QString& kind)
{
    const KindColours* colours = coloursOf(kind);
    return colours ? colourNumber(colours->open) : std::nullopt;
}

std::optional<quint32> closedColour(const QString& kind)
{
    const KindColours* colours = coloursOf(kind);
    return colours ? colourNumber(colours->closed) : std::nullopt;
}

} // namespace common
