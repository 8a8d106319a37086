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

} // namespace common
