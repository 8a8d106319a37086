// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The letter tables: a key of a table becomes an accented small letter, its shifted key the
// capital of the same letter, and every other character, in any plane, stays as it is.
#include "common/hungariankey.h"
#include "fuzztext.h"

#include <string_view>

namespace {

// The keys as the README lists them, the shifted keys of the main table in the same order.
constexpr std::u16string_view mainKeys = u"';`=0[]-\\";
constexpr std::u16string_view mainShifted = u"\":~+){}_|";
constexpr std::u16string_view suffixKeys = u"';`\\[-/]=";

bool isAccentedSmall(QChar c)
{
    return c.unicode() > 0x7F && c.isLetter() && c.isLower();
}

void checkMain(QChar typed)
{
    const QChar got = common::hungariankey(typed);
    const std::size_t shifted = mainShifted.find(typed.unicode());
    if (mainKeys.find(typed.unicode()) != mainKeys.npos) {
        fuzz::check(isAccentedSmall(got), "a main key gives an accented small letter", typed, got);
    } else if (shifted != mainShifted.npos) {
        const QChar small = common::hungariankey(QChar(mainKeys[shifted]));
        fuzz::check(got == small.toUpper() && got != small, "a shifted key gives the capital of its key's letter",
                    typed, got);
    } else {
        fuzz::check(got == typed, "any other character stays as it is", typed, got);
    }
    // A letter that came out of the table is no key itself, so it never turns again.
    fuzz::check(common::hungariankey(got) == got, "a substituted letter stays", typed, got);
}

void checkSuffix(QChar typed)
{
    const QChar got = common::suffixkey(typed);
    if (suffixKeys.find(typed.unicode()) != suffixKeys.npos)
        fuzz::check(isAccentedSmall(got), "a suffix key gives an accented small letter", typed, got);
    else
        fuzz::check(got == typed, "any other character stays as it is in the suffix box", typed, got);
    fuzz::check(common::suffixkey(got) == got, "a substituted suffix letter stays", typed, got);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Typed text reaches the tables one code unit at a time, surrogate halves included.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char16_t unit;
        std::memcpy(&unit, data + i, sizeof unit);
        checkMain(QChar(unit));
        checkSuffix(QChar(unit));
    }
    return 0;
}
