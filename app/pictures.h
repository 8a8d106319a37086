// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

// The program's pictures, painted in code as one small set: the red, white and green of the
// Hungarian flag on the window icon, the exercise buttons and the About box.
namespace pictures {

// A picture painted once while the program runs and then shared from Qt's pixmap cache, under
// its key, by every window that shows it.
template <class Paint>
QPixmap cached(const QString& key, Paint paint)
{
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = paint();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QIcon windowIcon();
// Frame 0 to 2 of the animated button of exercise 1 to 6.
QPixmap exerciseFrame(int exercise, int frame);
// Frame 0 to 2 of the About box animation: a waving flag.
QPixmap aboutFrame(int frame);
// The clickable information sign of the About box.
QPixmap informationSign();

} // namespace pictures
