// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/feedback.h"

#include "common/values.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>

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

int titleWidth(const QString& title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The window manager's frame: the window icon and three buttons, a square of the title bar's
    // height each, and some room between them.
    const int bar = metrics.height() + 8;
    return metrics.horizontalAdvance(title) + 4 * bar + 3 * metrics.averageCharWidth() + 16;
}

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
    // The box is at least as wide as its title needs in the window manager's title bar, with its
    // icon and buttons; a spacer across the box's grid holds that width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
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
