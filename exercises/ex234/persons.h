// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace ex234 {

// The grammatical person that element 0 to 5 of the person pictures shows, in the words a
// learner of Hungarian uses, with its pronoun: "third person plural (ők)". Element n is also the
// person code n of exercise 3. Empty for any other element.
QString personName(int element);

} // namespace ex234
