// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/caretrest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

namespace {

// Keeps one watcher for the application that stops the carets blinking after a quiet spell.
// Calling watch registers the box's window and runs wake, which restarts a single-shot timer; its
// timeout runs rest, and input seen by eventFilter runs wake again. The pointer turns null when
// the application deletes its child, the watcher, so none is left dangling.
QPointer<CaretRest>& current()
{
    static QPointer<CaretRest> watcher;
    return watcher;
}

} // namespace

CaretRest::CaretRest(QObject* application) : QObject(application)
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(restAfter);
    connect(&m_quiet, &QTimer::timeout, this, &CaretRest::rest);
}

void CaretRest::watch(QWidget* box)
{
    if (!current() && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        current() = new CaretRest(QCoreApplication::instance());
    CaretRest* rest = current();
    QWindow* window = box ? box->window()->windowHandle() : nullptr;
    if (!rest)
        return;
    // Windows destroyed since the last call have become null pointers here.
    rest->m_windows.removeAll(nullptr);
    if (window && !rest->m_windows.contains(window)) {
        rest->m_windows.append(window);
        window->installEventFilter(rest);
    }
    rest->wake();
}

CaretRest* CaretRest::instance()
{
    return current();
}

void CaretRest::rest()
{
    // The spell may be ended by a direct call too, with the timer still running.
    m_quiet.stop();
    if (m_resting)
        return;
    m_resting = true;
    // No flash time, no blinking: Qt's boxes stop their blink timers and show the caret.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::wake()
{
    if (m_resting) {
        m_resting = false;
        QGuiApplication::styleHints()->setCursorFlashTime(-1); // the desktop's own again
    }
    // Starting a running timer begins its interval afresh, so each input puts the rest off.
    m_quiet.start();
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::FocusIn:
        wake();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
