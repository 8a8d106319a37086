// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/announcer.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    // The notice: shown afresh, it is said, as a screen reader says a desktop's notifications;
    // in a status line, it is said without its kind.
    if (qobject_cast<Announcer*>(widget->parent()) && widget->objectName() == QLatin1String("notice"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), m_notice(new QWidget(this))
{
    m_notice->setObjectName(QStringLiteral("notice"));
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    m_notice->setGeometry(0, 0, 1, 1);
    m_notice->hide();
    lower();
}

void Announcer::announce(const QString& text)
{
    m_notice->hide();
    m_notice->setAccessibleName(text);
    m_notice->show();
}

QString Announcer::lastAnnouncement() const
{
    return m_notice->accessibleName();
}
