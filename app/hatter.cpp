// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/hatter.h"

#include "app/pictures.h"
#include "app/registry.h"

#include <QEvent>

// Sets up the background window, free to take any size and kept at the bottom of the stack, and
// lets its activation bring back minimised windows through the registry.
Hatter::Hatter() : Form(QStringLiteral("hatter"), QSize(9000, 6000), 0x00E0E0E0)
{
    setWindowTitle(QStringLiteral("   V I M B O  !"));
    setWindowIcon(pictures::windowIcon());
    client()->setMinimumSize(0, 0);
    client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowStaysOnBottomHint);
}

void Hatter::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    // ActivationChange also arrives when the window loses activation; isActiveWindow() keeps only
    // the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        registry::restoreMinimised();
}
