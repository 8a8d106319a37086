// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/values.h"

namespace common {

// Assigns the shared inline strings, which stay empty until this runs, so call it before a window
// reads any of them.
void settexts()
{
    msgwrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    apptitle = QStringLiteral("  Vimbo!");
    msgcapital = QStringLiteral("Attention to capital letters!");
    msgfullstop = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
}

} // namespace common
