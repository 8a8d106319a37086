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

Form::Form(const QString& name, QSize clientTwips, quint32 background)
    : m_client(new QWidget(this)), m_builder(m_client)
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

void Form::fixSize()
{
    // The client area keeps its designed width and grows downwards, if need be, so that every
    // control of the window is inside it.
    int bottom = m_client->height();
    for (const QWidget* child : m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bottom = qMax(bottom, child->geometry().bottom() + 1 + 4);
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
    move(available.x() + (available.width() - outer.width()) / 2,
         available.y() + (available.height() - outer.height()) / 2);
}

void Form::setTopmost(bool topmost)
{
    if (isTopmost() == topmost)
        return;
    const bool wasVisible = isVisible();
    const QPoint place = pos();
    QWidget* focus = focusWidget();
    // Changing the flag hides a shown window; show it again where it was, with its focus.
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (wasVisible) {
        move(place);
        show();
        if (focus)
            focus->setFocus();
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
