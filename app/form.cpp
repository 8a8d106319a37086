// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form.h"

#include "app/registry.h"
#include "widgets/colours.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

// The client area of a new window, made once the window has its screen. Every widget asks for the
// screen of its window as it is made and each time its font changes; a window without a screen of
// its own would look it up by its place each time.
static QWidget* clientOf(Form* form)
{
    QScreen* screen = QGuiApplication::screenAt(form->geometry().center());
    if (QScreen* own = screen ? screen : QGuiApplication::primaryScreen())
        form->setScreen(own);
    return new QWidget(form);
}

Form::Form(const QString& name, QSize clientTwips, quint32 background) : m_client(clientOf(this)), m_builder(m_client)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(clientTwips / twipsPerPixel);
    m_client->setAutoFillBackground(true);
    QPalette palette = m_client->palette();
    palette.setColor(QPalette::Window, vbColor(background));
    m_client->setPalette(palette);
    setCentralWidget(m_client);
}

Form::~Form()
{
    // An unloaded window, hidden, gives back its resources on the screen first: each of its widgets,
    // as it is destroyed, would otherwise take itself and all of its children out of the window's
    // list of widgets to paint.
    if (isHidden())
        destroy();
}

void Form::fixSize(std::initializer_list<const QWidget*> shownLater)
{
    // The client area keeps its designed width and grows downwards, if need be, so that every
    // control of the window that it shows is inside it; a control that stays hidden never grows it.
    int bottom = m_client->height();
    for (const QWidget* child : m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() || std::find(shownLater.begin(), shownLater.end(), child) != shownLater.end())
            bottom = qMax(bottom, child->geometry().bottom() + 1 + 4);
    }
    m_client->setFixedSize(m_client->width(), bottom);
    setFixedSize(sizeHint());
}

void Form::centerform()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    m_centred = true;
    m_centredFrame = outer;
    // A top-level window's position is that of its frame's corner.
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

bool Form::event(QEvent* event)
{
    // The window manager reports the frame it added with the window's first moves after it is
    // mapped; a centred window whose frame has turned out other than it was centred with is
    // centred again. A window the learner has moved keeps its frame, and so its place. Only a
    // move or a show is looked at: the window is not yet built at its first events, and a
    // deferred delete leaves no window behind.
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Show;
    const bool handled = QMainWindow::event(event);
    if (placed && m_centred && isVisible() && frameGeometry().size() != m_centredFrame)
        centerform();
    return handled;
}

void Form::setVisible(bool visible)
{
    QMainWindow::setVisible(visible);
    // Each widget that shows asks, by a posted event, to be painted. Taken now, while the window
    // is not yet on the screen, they paint nothing; taken after the window system has shown the
    // window, which it may do first, they would paint the whole window a second time.
    if (visible)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
}

void Form::setTopmost(bool topmost)
{
    if (isTopmost() == topmost)
        return;
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, topmost);
    if (QWindow* window = windowHandle()) {
        // A window that exists on the screen changes its band in place: it neither hides nor
        // moves, and it keeps its focus.
        overrideWindowFlags(flags);
        window->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

bool Form::isTopmost() const
{
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Form::setClosable(bool closable)
{
    m_closable = closable;
    setWindowFlag(Qt::CustomizeWindowHint, !closable);
    setWindowFlag(Qt::WindowTitleHint, true);
    setWindowFlag(Qt::WindowSystemMenuHint, closable);
    setWindowFlag(Qt::WindowCloseButtonHint, closable);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button takes Enter itself; anywhere else Enter presses the default button.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
        if (m_defaultButton && m_defaultButton->isEnabled() && m_defaultButton->isVisible()) {
            m_defaultButton->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_closable)
        registry::unload(this);
}

ExposeWatcher::ExposeWatcher(QWindow* window, int limitMs, QObject* parent) : QObject(parent), m_window(window)
{
    window->installEventFilter(this);
    QTimer::singleShot(limitMs, this, &ExposeWatcher::finish);
}

bool ExposeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
        QTimer::singleShot(0, this, &ExposeWatcher::finish); // once the window has taken the event
    return false;
}

void ExposeWatcher::finish()
{
    if (std::exchange(m_done, true))
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    emit exposed();
}
