// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small routines under the windows, on any input: the gap colours read from their texts, the
// draw of an index, the platform chosen from the environment, the greyed text and its contrast,
// and the bound on rows of marks in a box. Each keeps its promise on every input.
#include "common/desktop.h"
#include "common/gapcolours.h"
#include "common/markruns.h"
#include "common/random.h"
#include "fuzztext.h"

#include <cmath>
#include <limits>

namespace {

using fuzz::Input;

// Only a text that colourNumber accepts is checked further. The added &H lets arbitrary text get
// as far as the digits, while the bare text also tries inputs without the prefix.
void colours(Input& in)
{
    common::setpalette();
    const QString text = in.byte() % 2 ? in.text() : QStringLiteral("&H") + in.text();
    if (const std::optional<quint32> value = common::colourNumber(text)) {
        // The prefix takes two characters, so one to eight digits make a size of 3 to 10. The
        // value is then written back in lower case without leading zeros: 255 becomes &Hff and
        // must read as 255 again.
        fuzz::check(text.size() >= 3 && text.size() <= 10, "a colour has one to eight digits", text);
        fuzz::check(common::colourNumber(QStringLiteral("&H%1").arg(*value, 0, 16)) == value,
                    "a colour reads back as itself", text);
    }
    for (const char* kind : {"h", "a", "al", "t"}) {
        const auto open = common::openColour(QLatin1String(kind));
        const auto closed = common::closedColour(QLatin1String(kind));
        fuzz::check(open && closed && *open != *closed, "each kind has two colours", QLatin1String(kind));
    }
    const QString kind = in.text();
    // The match is exact, so a capital H or an a with a space after it must give no colour.
    const bool known = kind == u"h" || kind == u"a" || kind == u"al" || kind == u"t";
    fuzz::check(common::openColour(kind).has_value() == known, "only the four kinds have colours", kind);
}

void draws(Input& in)
{
    double r = in.number<double>();
    // For a finite r this gives a value from 0 up to but not including 1: -2.75 becomes 0.75. An
    // infinity or a NaN ends as NaN, which fails the test of r further down, so only the range
    // check applies to it.
    if (in.byte() % 2) // a fraction as the program's source gives
        r = std::fabs(std::fmod(r, 1.0));
    int low = in.number<int>();
    int high = in.number<int>();
    // Here low is 0 to 2 and the range holds 1 to 60 numbers. Only the raw pair above can come in
    // the wrong order and need the swap.
    if (in.byte() % 2) { // the ranges the drills use
        low = in.byte() % 3;
        high = low + in.byte() % 60;
    }
    if (low > high)
        std::swap(low, high);
    const int index = common::drawIndex(r, low, high);
    fuzz::check(index >= low && index <= high, "a draw stays within its range", QString::number(r));
    // The subtraction is done in double because high - low can overflow an int. With low 1, high 4
    // and r 0.6, width is 0.25 and r / width is 2.4, so the index should be 3; a neighbour also
    // passes, as rounding can tip an r at the border of two shares.
    if (r >= 0 && r < 1 && double(high) - low < 1000) {
        const double width = 1.0 / (double(high) - low + 1);
        fuzz::check(index == low + int(r / width) || index == low + int(r / width) - 1 ||
                        index == low + int(r / width) + 1,
                    "a draw is the share of the range that r names", QString::number(r));
    }
}

void platforms(Input& in)
{
    const QByteArray chosen = in.text().toUtf8();
    const QByteArray display = in.text().toUtf8();
    const QByteArray wayland = in.text().toUtf8();
    const QByteArray platform = desktop::preferredPlatform(chosen, display, wayland);
    fuzz::check(platform.isEmpty() || platform == "xcb" || platform == "xcb;wayland", "only X is preferred",
                QString::fromUtf8(platform));
    fuzz::check(chosen.trimmed().isEmpty() || platform.isEmpty(), "a chosen platform stands",
                QString::fromUtf8(chosen));
    fuzz::check(!display.trimmed().isEmpty() || platform.isEmpty(), "X needs a display", QString::fromUtf8(display));
    // The first entry stands for the program's name. Up to three more follow, and -platform may
    // come last, with no value after it.
    QStringList arguments{QStringLiteral("vimbo")};
    for (int i = in.byte() % 4; i > 0; --i)
        arguments.append(in.byte() % 2 ? in.text() : QStringLiteral("-platform"));
    const bool missing = desktop::missingDisplay(chosen, display, wayland, arguments).has_value();
    if (missing)
        fuzz::check(platform.isEmpty(), "no platform is preferred where no display is", QString::fromUtf8(display));
    // A variable holding only white space counts as unset. One that holds more rules out a missing
    // display, whatever the arguments say.
    if (!chosen.trimmed().isEmpty() || !display.trimmed().isEmpty() || !wayland.trimmed().isEmpty())
        fuzz::check(!missing, "a display in the environment is tried", QString::fromUtf8(display));
}

void greys(Input& in)
{
    const quint32 background = in.number<quint32>() & 0xFFFFFF;
    const quint32 text = in.number<quint32>() & 0xFFFFFF;
    const double ratio = desktop::contrastRatio(background, text);
    // Equal colours give 1 and black on white gives 21; the small margin allows for rounding.
    fuzz::check(ratio >= 1.0 && ratio <= 21.0 + 1e-9, "a contrast ratio lies between 1 and 21",
                QString::number(background, 16));
    fuzz::check(std::abs(ratio - desktop::contrastRatio(text, background)) < 1e-9, "contrast is symmetric",
                QString::number(text, 16));
    const quint32 grey = desktop::greyedText(background, text);
    fuzz::check(grey <= 0xFFFFFF, "the grey is a colour", QString::number(grey, 16));
    // The promise holds only where the text itself reaches 3:1 on this background; for a fainter
    // pair no contrast is asked of the grey.
    if (ratio >= 3.0)
        fuzz::check(desktop::contrastRatio(grey, background) >= 3.0, "greyed text keeps a contrast of 3:1",
                    QString::number(background, 16), QString::number(grey, 16));
}

void marks(Input& in)
{
    const QString text = in.byte() % 2 ? in.units() : in.text();
    const qsizetype before = in.byte() % 40;
    const qsizetype after = in.byte() % 40;
    const QString kept = common::boundMarkRuns(text, before, after);
    // Without the marks, nothing was left out or changed.
    QString letters;
    QString keptLetters;
    for (const QString* from : {&text, &kept}) {
        // The addresses are compared, not the contents, so two equal texts still fill separate
        // strings.
        QString& to = from == &text ? letters : keptLetters;
        for (qsizetype i = 0; i < from->size(); ++i) {
            const bool pair = from->at(i).isHighSurrogate() && i + 1 < from->size() && from->at(i + 1).isLowSurrogate();
            const char32_t c = pair ? QChar::surrogateToUcs4(from->at(i), from->at(i + 1)) : from->at(i).unicode();
            if (!common::isFollowingMark(c))
                to.append(from->mid(i, pair ? 2 : 1));
            // Steps over the second half of a pair, which was already judged together with the
            // first.
            i += pair;
        }
    }
    fuzz::check(keptLetters == letters, "only marks are left out", text, kept);
    // No row, with the marks around the text, is longer than the bound, unless it was so before.
    qsizetype run = before;
    qsizetype longest = 0;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const bool pair = kept.at(i).isHighSurrogate() && i + 1 < kept.size() && kept.at(i + 1).isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(kept.at(i), kept.at(i + 1)) : kept.at(i).unicode();
        run = common::isFollowingMark(c) ? run + 1 : 0;
        // Marks at the very start continue the row before the text: with before 5, two marks make
        // a row of 7. A later row no longer than before is passed over, as the limit below is
        // never less than before.
        if (run > before)
            longest = std::max(longest, run);
        i += pair;
    }
    // The marks after the text lengthen a row only if the kept text ends in one.
    if (common::trailingMarks(kept) > 0)
        longest = std::max(longest, run + after);
    fuzz::check(longest <= std::max(common::maxMarksInRow, std::max(before, after)), "no row of marks is too long",
                text, kept);
    if (common::boundMarkRuns(kept, before, after) != kept)
        fuzz::fail("a bounded text stays as it is", text, kept);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Each routine takes its values from this one reader in turn, so a read added or moved changes
    // what the later bytes of a saved input mean.
    Input in{data, size};
    switch (in.byte() % 5) {
    case 0:
        colours(in);
        break;
    case 1:
        draws(in);
        break;
    case 2:
        platforms(in);
        break;
    case 3:
        greys(in);
        break;
    default:
        marks(in);
        break;
    }
    return 0;
}
