// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/boxframe.h"

#include "widgets/classicstyle.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

bool paintBoxFrame(QFrame* frame)
{
    const QFrame::Shadow shadow = frame->frameShadow();
    if (frame->frameShape() != QFrame::Box || frame->lineWidth() != 1 || shadow == QFrame::Raised ||
        (shadow == QFrame::Sunken && frame->midLineWidth() != 0) || frame->devicePixelRatioF() != 1.0 ||
        !ClassicStyle::isClassic(frame->style()))
        return false;
    const QRect r = frame->frameRect();
    if (r.width() < 6 || r.height() < 6)
        return false;
    QStyleOption option;
    option.initFrom(frame); // the colours of the frame's state: enabled, disabled, inactive
    QPainter painter(frame);
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    if (shadow == QFrame::Plain) {
        const QColor line = option.palette.color(frame->foregroundRole());
        painter.fillRect(x, y, w, 1, line);
        painter.fillRect(x, y + h - 1, w, 1, line);
        painter.fillRect(x, y + 1, 1, h - 2, line);
        painter.fillRect(x + w - 1, y + 1, 1, h - 2, line);
        return true;
    }
    // Sunken: a dark outline one pixel in from the bottom and right, a light one inside it at
    // the top and left, and light along the outer bottom and right.
    const QColor dark = option.palette.dark().color();
    const QColor light = option.palette.light().color();
    painter.fillRect(x, y, w - 1, 1, dark);
    painter.fillRect(x, y + h - 2, w - 1, 1, dark);
    painter.fillRect(x, y + 1, 1, h - 3, dark);
    painter.fillRect(x + w - 2, y + 1, 1, h - 3, dark);
    painter.fillRect(x + 1, y + 1, w - 3, 1, light);
    painter.fillRect(x + 1, y + 2, 1, h - 4, light);
    painter.fillRect(x, y + h - 1, w, 1, light);
    painter.fillRect(x + w - 1, y, 1, h - 1, light);
    return true;
}
