// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class TextBox;

namespace common {

// Shows a gap open or closed. Open: black text, unlocked, a 12-point font and the open colour
// of its kind. Closed: white text, locked and the closed colour of its kind. With an unknown
// kind the background stays as it was.
void showGap(TextBox* box, bool open, const QString& kind);

// Switches a gap between open and closed: a locked gap opens, any other gap closes.
void togglegap(TextBox* box, const QString& kind);

// The background of a box as the number 0x00BBGGRR.
quint32 gapBackground(const TextBox* box);

} // namespace common
