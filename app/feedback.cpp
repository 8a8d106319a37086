// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/feedback.h"

#include "common/values.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace common {
namespace {
std::function<void()>& beepListener()
{
    static std::function<void()> listener;
    return listener;
}

int messageDepth = 0;

// Keys that the learner typed on while the box went from the screen: the X server sent them to
// the box, which had the keyboard, and they reach it once it has closed. Each goes on to the
// control that has the focus in the box's window, once the handler that showed the box has gone
// on (it may still clear or fill that control). On X11 the closed box stays a moment, hidden,
// for them.
class LateKeys : public QObject
{
public:
    // Lives as long as the box.
    LateKeys(QMessageBox* box, QPointer<QWidget> window) : QObject(box), m_box(box), m_window(std::move(window))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // The box has closed: it goes a moment later where an X server sends the keys, at once
    // elsewhere.
    void closed()
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QTimer::singleShot(500, m_box, &QObject::deleteLater);
        else
            delete m_box;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::KeyPress || !m_box || m_box->isVisible() || !widget || widget->window() != m_box)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* copy =
            new QKeyEvent(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                          key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
        QMetaObject::invokeMethod(
            this,
            [this, copy] {
                QWidget* target = QApplication::focusWidget();
                if ((!target || target->window() == m_box) && m_window)
                    target = m_window->focusWidget();
                if (target && target->isVisible() && target->window() != m_box)
                    QCoreApplication::sendEvent(target, copy);
                delete copy;
            },
            Qt::QueuedConnection);
        return true; // the closed box takes no key itself
    }

private:
    QPointer<QMessageBox> m_box;
    QPointer<QWidget> m_window;
};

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
    // The box belongs to the active window; a box that has just closed stays a moment, hidden,
    // and may still be the active one: then the box belongs to that box's window.
    QWidget* owner = QApplication::activeWindow();
    while (qobject_cast<QMessageBox*>(owner))
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    auto* box = new QMessageBox(icon, title.isNull() ? apptitle : title, text, QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("message"));
    // The box blocks its window and the windows that window belongs to, but not the background:
    // a click on the background brings the program back when the window manager has minimised
    // the box together with its window.
    box->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // The box is at least as wide as its title needs in the window manager's title bar, with its
    // icon and buttons; a spacer across the box's grid holds that width.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth(box->windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    ++messageDepth;
    const QPointer<QWidget> window = owner;
    auto* lateKeys = new LateKeys(box, window);
    box->exec();
    lateKeys->closed();
    // The window asks for the keyboard back at once rather than waiting for the window manager
    // to hand it over, so that what the learner types next goes to it.
    if (window && window->isVisible())
        window->activateWindow();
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
