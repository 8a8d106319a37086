// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/classicstyle.h"

ClassicStyle::ClassicStyle(QStyle* classic) : QProxyStyle(classic) {}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // An icon asked for with an option may depend on it; those are left to the style.
    if (option)
        return QProxyStyle::standardIcon(icon, option, widget);
    auto known = m_icons.constFind(int(icon));
    if (known == m_icons.cend())
        known = m_icons.insert(int(icon), QProxyStyle::standardIcon(icon, nullptr, widget));
    return *known;
}

bool ClassicStyle::isClassic(const QStyle* style)
{
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style && style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}
