// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>

// Declared by hand, past the headers: the link must still refuse it.
QString layeringWindowName();

void layeringNamedCaption(QLabel* label)
{
    label->setText(layeringWindowName());
}
