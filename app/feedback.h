// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

// Every message box and every beep of the program goes through these two functions.
namespace common {

// A modal box with the icon, title and text given and a single OK button. The title defaults
// to apptitle.
void message(QMessageBox::Icon icon, const QString& text, const QString& title = {});

// The width a window needs to show its whole title in a window manager's title bar.
int titleWidth(const QString& title);

// The system beep.
void beep();

// A message box runs its own event loop, in which a window may be unloaded under the handler
// that showed the box. Such work waits until the last box has closed: the task runs at once when
// no box is open, else when the outermost one returns.
void whenNoMessage(std::function<void()> task);
// Whether a message box is up.
bool messageOpen();

// Lets a test hear the beeps; the listener is called after each one.
void setBeepListener(std::function<void()> listener);

} // namespace common
