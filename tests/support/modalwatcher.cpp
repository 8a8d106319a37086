// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/modalwatcher.h"

#include "app/feedback.h"

#include <QAbstractButton>
#include <QApplication>

// Polls for the active message box from a timer, logs what it shows and closes it, while a beep
// listener appends to the same log. The timer also fires inside a box's own event loop, which is
// how a box that blocks the test gets closed. Call arm first, as it empties the log; disarm stops
// both sources but keeps what was logged.
QString Feedback::describe() const
{
    if (type == Beep)
        return QStringLiteral("beep");
    return QStringLiteral("box icon=%1 title='%2' text='%3' buttons=%4")
        .arg(int(icon))
        .arg(title, text)
        .arg(int(buttons));
}

ModalWatcher::ModalWatcher()
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
}

ModalWatcher::~ModalWatcher()
{
    disarm();
}

void ModalWatcher::arm()
{
    m_log.clear();
    common::setBeepListener([this] { m_log.append(Feedback{Feedback::Beep}); });
    m_timer.start();
}

void ModalWatcher::disarm()
{
    m_timer.stop();
    // The listener captures this watcher, so it must be gone before the watcher is.
    common::setBeepListener({});
}

QList<Feedback> ModalWatcher::take()
{
    return std::exchange(m_log, {});
}

bool ModalWatcher::boxOpen() const
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
}

void ModalWatcher::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("watched").toBool())
        return;
    // Marked before the click, so that a later poll does not log the same box twice.
    box->setProperty("watched", true);
    m_log.append(Feedback{Feedback::Box, box->icon(), box->windowTitle(), box->text(), box->standardButtons()});
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
