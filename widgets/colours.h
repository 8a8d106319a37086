// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/units.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

// A colour as the program writes it, 0x00BBGGRR, on the screen.
inline QColor vbColor(quint32 bgr)
{
    return QColor(redOf(bgr), greenOf(bgr), blueOf(bgr));
}

// The same colour read back from the screen.
inline quint32 bgrOf(const QColor& colour)
{
    return bgrColour(colour.red(), colour.green(), colour.blue());
}

// Sets one colour role of a palette; a box's background is its base and its window colour both.
inline void setRole(QPalette& palette, QPalette::ColorRole role, quint32 bgr)
{
    palette.setColor(role, vbColor(bgr));
    if (role == QPalette::Base)
        palette.setColor(QPalette::Window, vbColor(bgr));
}

// The same for one colour role of a widget.
inline void paintRole(QWidget* widget, QPalette::ColorRole role, quint32 bgr)
{
    QPalette palette = widget->palette();
    setRole(palette, role, bgr);
    widget->setPalette(palette);
}
