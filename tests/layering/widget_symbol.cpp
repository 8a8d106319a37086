// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtCore/qglobal.h>

// Declared by hand, past the headers: the link must still refuse it.
QT_BEGIN_NAMESPACE
class QApplication
{
public:
    static void beep();
};
QT_END_NAMESPACE

void layeringBeep()
{
    QApplication::beep();
}
