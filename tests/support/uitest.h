// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/controls.h"
#include "app/form.h"
#include "support/modalwatcher.h"

#include <QTest>

// Helpers for the window tests: find windows and controls by name, type through real key
// events, and read what the program showed.
namespace uitest {

// Registers the windows and the font map once.
void setUpProgram();
// The loaded window of that name, or nullptr.
Form* window(const QString& name);
// Unloads every window and lets the deletions happen.
void unloadAll();
// Starts the program as a user does: the main menu with the background behind it.
Form* startProgram();
// Starts the program and shows the window of that name over the main menu, for the exercise the
// selector names.
Form* showWindow(const QString& name, int selector);
// The columns "name" and "selector" and a row for every window, each of tevu2's exercises apart.
void everyWindow_data();

template <class T = QWidget>
T* control(const QString& window, const QString& name)
{
    Form* form = uitest::window(window);
    return form ? form->control<T>(name) : nullptr;
}

// Clicks a button with the mouse, as a user does.
void click(QWidget* button);
// Gives the window the keyboard again (on the offscreen platform no window gets it back by
// itself after a message box) and focuses the box.
void focus(QWidget* box);
// What a learner types on an English keyboard for a Hungarian text: each Hungarian letter is the
// key that stands for it in an answer box.
QString keystrokes(const QString& text);
// Types text into a box through real key events.
void type(QWidget* box, const QString& text);
void pressEnter(QWidget* box);
QString text(const QWidget* box);
// Lets deferred deletions and timers run.
void settle();
// The end of a window test: no message box is left open and nothing the program showed or
// sounded went unchecked; then the watcher stops and every window is unloaded.
void finishQuietly(ModalWatcher& watch);

} // namespace uitest
