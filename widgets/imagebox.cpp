// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/imagebox.h"

#include <QMouseEvent>

ImageBox::ImageBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void ImageBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
