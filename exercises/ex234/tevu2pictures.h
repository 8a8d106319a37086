// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPixmap>

class QWidget;

// The pictures of window tevu2, painted in code.
namespace tevu2pictures {

// The 32x32 person picture of element 0 to 5 of Image1: stick figures whose heads are the digit
// of the grammatical person, one figure for the singular and two for the plural, the third
// person wearing a hat. Elements 0 to 2 are the singular persons 1 to 3, 3 to 5 the plural ones.
QPixmap personPicture(int element);

// The window's background: a faint diamond lattice over a soft shade of the colour given.
QPixmap background(QSize size, const QColor& colour);

// Paints the background picture on the window's client area, under its controls.
class BackgroundPainter : public QObject
{
    Q_OBJECT

public:
    BackgroundPainter(QWidget* client, const QColor& colour);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_client;
    QColor m_colour;
    QPixmap m_picture;
};

} // namespace tevu2pictures
