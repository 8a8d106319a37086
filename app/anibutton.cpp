// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/anibutton.h"

#include "app/pictures.h"

// Keeps the button's picture in step with the mouse by loading one of three frames for its
// exercise: 0 at rest, 1 with the mouse over it, 2 while held down; a release returns to 1 or 0,
// depending on where the mouse is then.
AniButton::AniButton(int exercise, QWidget* parent) : QPushButton(parent), m_exercise(exercise)
{
    setAutoDefault(false);
    setIconSize(QSize(32, 32));
    showFrame(0);
    connect(this, &QPushButton::pressed, this, [this] { showFrame(2); });
    connect(this, &QPushButton::released, this, [this] { showFrame(underMouse() ? 1 : 0); });
}

void AniButton::showFrame(int frame)
{
    setIcon(QIcon(pictures::exerciseFrame(m_exercise, frame)));
}

void AniButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    showFrame(1);
}

void AniButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    showFrame(0);
}
