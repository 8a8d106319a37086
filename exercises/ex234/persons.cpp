// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex234/persons.h"

namespace ex234 {

// Turns a person number into words through a fixed table, singular before plural, so 4 gives
// "second person plural (ti)".
QString personName(int element)
{
    static constexpr const char16_t* names[] = {
        u"first person singular (én)", u"second person singular (te)", u"third person singular (ő)",
        u"first person plural (mi)",   u"second person plural (ti)",   u"third person plural (ők)",
    };
    // The cast keeps the comparison signed, like the index.
    if (element < 0 || element >= int(std::size(names)))
        return {};
    return QString::fromUtf16(names[element]);
}

} // namespace ex234
