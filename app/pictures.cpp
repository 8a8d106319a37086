// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace pictures {
namespace {

// Paints the program's pictures with QPainter, with no image files. The public functions look a
// picture up by its key through cached() and call a painter only when the cache lacks it. The
// painters share these three colours and start from a transparent pixmap, so what they leave
// unpainted shows the window behind.
const QColor red(0xCE, 0x29, 0x39);
const QColor green(0x47, 0x70, 0x50);
const QColor ink(0x20, 0x20, 0x30);

QPixmap blank(int size)
{
    // A new pixmap holds undefined pixels until it is filled, so the fill has to come before any
    // painting.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Three equal stripes clipped to a rounded square, then the outline and the letters. At size 64
// the box is 62 wide and high, each stripe about 20.7 high, the outline 2 wide and the letters 35
// pixels high.
QPixmap badge(int size)
{
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(1, 1, size - 2, size - 2);
    QPainterPath clip;
    clip.addRoundedRect(box, size / 6.0, size / 6.0);
    p.setClipPath(clip);
    const qreal third = box.height() / 3;
    p.fillRect(QRectF(box.left(), box.top(), box.width(), third), red);
    p.fillRect(QRectF(box.left(), box.top() + third, box.width(), third), Qt::white);
    // One pixel taller than its third, so that rounding leaves no gap at the bottom; the clip cuts
    // off the excess.
    p.fillRect(QRectF(box.left(), box.top() + 2 * third, box.width(), third + 1), green);
    // The outline runs along the clip's own edge, so with the clip still on its outer half would
    // be lost.
    p.setClipping(false);
    p.setPen(QPen(ink, qMax(1.0, size / 32.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setBold(true);
    font.setPixelSize(int(size * 0.55));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("V!"));
    return pixmap;
}

// Declared ahead for the public functions below; the bodies follow in the second unnamed
// namespace, which is the same one.
QPixmap paintExerciseFrame(int exercise, int frame);
QPixmap paintAboutFrame(int frame);
QPixmap paintInformationSign();

} // namespace

QIcon windowIcon()
{
    // One size, which the icon scales down where the window system wants a smaller one.
    return QIcon(cached(QStringLiteral("vimbo-badge"), [] { return badge(64); }));
}

QPixmap exerciseFrame(int exercise, int frame)
{
    // Both numbers belong in the key, as in "vimbo-exercise-2-1"; without one of them a button
    // would get another's picture from the cache.
    return cached(QStringLiteral("vimbo-exercise-%1-%2").arg(exercise).arg(frame),
                  [=] { return paintExerciseFrame(exercise, frame); });
}

QPixmap aboutFrame(int frame)
{
    return cached(QStringLiteral("vimbo-about-%1").arg(frame), [=] { return paintAboutFrame(frame); });
}

QPixmap informationSign()
{
    return cached(QStringLiteral("vimbo-information"), [] { return paintInformationSign(); });
}

namespace {

QPixmap paintExerciseFrame(int exercise, int frame)
{
    // A notebook page with the exercise's number; a pencil writes across it frame by frame.
    const int size = 32;
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3.5, 2.5, 22, 27), 2, 2);
    p.setPen(QPen(QColor(0xA0, 0xB8, 0xD8), 1));
    // Rules at y 9, 14, 19 and 24; the added half puts a line one pixel wide on a single pixel
    // row.
    for (int y = 9; y < 28; y += 5)
        p.drawLine(QPointF(6, y + 0.5), QPointF(23, y + 0.5));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(exercise % 2 ? red : green);
    p.drawText(QRectF(4, 3, 20, 16), Qt::AlignCenter, QString::number(exercise));
    // The written line ends at x 8, 14 and 20 in frames 0, 1 and 2, and the pencil's tip goes to
    // the same x.
    const qreal x = 8 + 6 * frame;
    p.setPen(QPen(ink, 1.5));
    p.drawLine(QPointF(7, 24), QPointF(x, 24 - (frame % 2)));
    // Move first, then turn: the pencil is drawn from the origin and so pivots on its tip. The
    // negative angle tilts it up to the right.
    p.translate(x, 24);
    p.rotate(-40);
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0xF2, 0xC1, 0x3D));
    p.drawRect(QRectF(0, -2, 12, 4));
    p.setBrush(red);
    p.drawRect(QRectF(12, -2, 2.5, 4));
    return pixmap;
}

QPixmap paintAboutFrame(int frame)
{
    const int width = 41;
    const int height = 33;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(4, 2), QPointF(4, height - 1));
    // The frames lie a third of a full wave apart, so the step from frame 2 back to frame 0 is as
    // even as the others.
    const qreal phase = frame * 2.0 * M_PI / 3.0;
    const QColor stripes[3] = {red, Qt::white, green};
    for (int s = 0; s < 3; ++s) {
        QPainterPath path;
        const qreal top = 3 + s * 6;
        path.moveTo(5, top);
        // The upper edge from left to right. The factor (x - 5) / width holds the cloth still at
        // the pole and lets it swing more towards the free end, by up to about 2 pixels at x 39.
        for (int x = 5; x <= width - 2; ++x)
            path.lineTo(x, top + 2.5 * std::sin(phase + (x - 5) / 6.0) * (x - 5) / width);
        // Back along the same curve 6 pixels lower, which closes the band. The next stripe starts
        // 6 lower too, so neighbours share an edge.
        for (int x = width - 2; x >= 5; --x)
            path.lineTo(x, top + 6 + 2.5 * std::sin(phase + (x - 5) / 6.0) * (x - 5) / width);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(stripes[s]);
        p.drawPath(path);
    }
    return pixmap;
}

QPixmap paintInformationSign()
{
    const int size = 24;
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0x2A, 0x5D, 0xB0));
    p.drawEllipse(QRectF(1.5, 1.5, size - 3, size - 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dot and the bar below it form the letter i; both are centred on x 12, the middle of the
    // disc.
    p.drawEllipse(QRectF(10.2, 5, 3.6, 3.6));
    p.drawRoundedRect(QRectF(10.5, 10, 3, 9), 1, 1);
    return pixmap;
}

} // namespace
} // namespace pictures
