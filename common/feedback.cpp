// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/feedback.h"

#include "common/values.h"

#include <QApplication>

namespace common {
namespace {
std::function<void()>& beepListener()
{
    static std::function<void()> listener;
    return listener;
}

int messageDepth = 0;

QList<std::function<void()>>& waitingTasks()
{
    static QList<std::function<void()>> tasks;
    return tasks;
}
} // namespace

bool messageOpen()
{
    return messageDepth > 0;
}

void whenNoMessage(std::function<void()> task)
{
    if (messageDepth == 0)
        task();
    else
        waitingTasks().append(std::move(task));
}

void message(QMessageBox::Icon icon, const QString& text, const QString& title)
{
    // While a box is up the learner can click nothing else; a click that still arrives (an access
    // key clicks its button a moment after the key) opens no second box over the first.
    if (messageDepth > 0)
        return;
    QMessageBox box(icon, title.isNull() ? apptitle : title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("message"));
    ++messageDepth;
    box.exec();
    if (--messageDepth == 0) {
        const QList<std::function<void()>> tasks = std::exchange(waitingTasks(), {});
        for (const auto& task : tasks)
            task();
    }
}

void beep()
{
    QApplication::beep();
    if (beepListener())
        beepListener()();
}

void setBeepListener(std::function<void()> listener)
{
    beepListener() = std::move(listener);
}

} // namespace common
