// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class TextBox;

namespace common {

// Switches a gap between open and closed. A locked gap opens: black text, unlocked, a 12-point
// font and the open colour of its kind. Any other gap closes: white text, locked and the closed
// colour of its kind. With an unknown kind the background stays as it was.
void togglegap(TextBox* box, const QString& kind);

// The background of a box as the number 0x00BBGGRR.
quint32 gapBackground(const TextBox* box);

} // namespace common
