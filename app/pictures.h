// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, painted in code as one small set: the red, white and green of the
// Hungarian flag on the window icon, the exercise buttons and the About box.
namespace pictures {

QIcon windowIcon();
// Frame 0 to 2 of the animated button of exercise 1 to 6.
QPixmap exerciseFrame(int exercise, int frame);
// Frame 0 to 2 of the About box animation: a waving flag.
QPixmap aboutFrame(int frame);
// The clickable information sign of the About box.
QPixmap informationSign();

} // namespace pictures
