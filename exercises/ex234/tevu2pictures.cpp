// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex234/tevu2pictures.h"

#include "app/pictures.h"

#include <QEvent>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace tevu2pictures {

namespace {

constexpr int side = 32;
const QColor paper(0xFF, 0xFC, 0xE8);
const QColor ink(0x20, 0x20, 0x20);
const QColor headInk(0x10, 0x30, 0xA0);
const QColor hatInk(0x90, 0x18, 0x18);

// One stick figure standing on the bottom of the picture, its head the digit, centred on cx.
void paintFigure(QPainter& painter, qreal cx, qreal spread, int digit, bool hat)
{
    if (hat) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(hatInk);
        painter.drawRect(QRectF(cx - 3, 0.5, 6, 4));
        painter.drawRect(QRectF(cx - 5, 4, 10, 1.5));
        painter.setBrush(Qt::NoBrush);
    }

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(headInk);
    painter.drawText(QRectF(cx - 6, 5, 12, 11), Qt::AlignCenter, QString::number(digit));

    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(cx, 16), QPointF(cx, 24));
    QPainterPath arms;
    arms.moveTo(cx - spread, 22);
    arms.lineTo(cx, 18);
    arms.lineTo(cx + spread, 22);
    painter.drawPath(arms);
    painter.drawLine(QPointF(cx, 24), QPointF(cx - spread + 1, 31));
    painter.drawLine(QPointF(cx, 24), QPointF(cx + spread - 1, 31));
}

QPixmap paintPerson(int element)
{
    QPixmap picture(side, side);
    picture.fill(paper);
    if (element < 0 || element > 5)
        return picture;
    const int digit = element % 3 + 1;
    const bool plural = element >= 3;
    const bool hat = digit == 3;

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (plural) {
        paintFigure(painter, 9, 4.5, digit, hat);
        paintFigure(painter, 23, 4.5, digit, hat);
    } else {
        paintFigure(painter, 16, 6, digit, hat);
    }
    return picture;
}

QPixmap paintBackground(QSize size, const QColor& colour)
{
    QPixmap picture(size.expandedTo(QSize(1, 1)));
    QPainter painter(&picture);

    // A soft light from the top left, barely away from the window's colour.
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setColorAt(0, colour.lighter(112));
    shade.setColorAt(1, colour.darker(108));
    painter.fillRect(picture.rect(), shade);

    // A lattice of small diamonds, as on embroidered cloth, too faint to compete with the text.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 22), 1));
    constexpr int step = 24;
    for (int y = 0; y < size.height() + step; y += step) {
        const int shift = (y / step) % 2 ? step / 2 : 0;
        for (int x = -step; x < size.width() + step; x += step) {
            const QPointF c(x + shift, y);
            const QPointF diamond[] = {c + QPointF(0, -4), c + QPointF(4, 0), c + QPointF(0, 4), c + QPointF(-4, 0)};
            painter.drawPolygon(diamond, 4);
        }
    }
    return picture;
}

} // namespace

QPixmap personPicture(int element)
{
    return pictures::cached(QStringLiteral("vimbo-person-%1").arg(element), [element] { return paintPerson(element); });
}

QPixmap background(QSize size, const QColor& colour)
{
    return pictures::cached(
        QStringLiteral("vimbo-lattice-%1x%2-%3").arg(size.width()).arg(size.height()).arg(colour.rgba()),
        [&] { return paintBackground(size, colour); });
}

BackgroundPainter::BackgroundPainter(QWidget* client, const QColor& colour)
    : QObject(client), m_client(client), m_colour(colour)
{
    client->installEventFilter(this);
}

bool BackgroundPainter::eventFilter(QObject* watched, QEvent* event)
{
    // The client area has filled itself with its colour before the paint event comes; the
    // picture goes over that and under the controls, which paint after it.
    if (watched == m_client && event->type() == QEvent::Paint) {
        if (m_picture.size() != m_client->size())
            m_picture = background(m_client->size(), m_colour);
        QPainter painter(m_client);
        painter.drawPixmap(0, 0, m_picture);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tevu2pictures
