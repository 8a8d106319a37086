// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QString>

// Keys of an English keyboard that stand for the Hungarian accented letters.
namespace common {

// The main table: nine keys for the small letters, their shifted keys for the capitals.
// Any other character comes back unchanged.
QChar hungariankey(QChar typed);

// The suffix box of exercise 1 has its own nine-row table of small letters only.
QChar suffixkey(QChar typed);

// The texts of the key panels, which differ only in their leading spaces.
QString keyPanelText(int leadingSpaces);

} // namespace common
