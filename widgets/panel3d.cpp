// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/panel3d.h"

#include <QPainter>

Panel3D::Panel3D(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
}

void Panel3D::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption); // a screen reader gives the caption, or nothing
    // The base frame knows nothing of the caption, so a repaint has to be asked for.
    update();
}

void Panel3D::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // contentsRect() leaves out the frame, two pixels a side: a panel of 100 by 40 wraps its
    // caption within 96 by 36.
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
}
