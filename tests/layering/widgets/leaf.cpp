// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>

// A control that keeps to Qt Widgets.
void layeringCaption(QLabel* label)
{
    label->setText(QStringLiteral("x"));
}
