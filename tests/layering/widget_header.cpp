// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QString>
#include <QtWidgets/QWidget>

QString layeringTitle(const QWidget& widget)
{
    return widget.windowTitle();
}
