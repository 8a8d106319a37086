// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window.h"

#include <QLabel>

void layeringNamedCaption(QLabel* label)
{
    label->setText(layeringWindowName());
}
