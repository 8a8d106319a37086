// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

// Qt's classic Windows style as the program uses it: everything as the style draws it, but its
// standard icons made once. Qt makes each anew whenever it is asked for one: every menu bar asks
// for the icon of its overflow button as it is made, which costs a third of a million
// instructions each time a window opens.
class ClassicStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes `classic`, a QStyleFactory style, and owns it.
    explicit ClassicStyle(QStyle* classic);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Whether `style` draws as the classic style does, by itself or through this one.
    static bool isClassic(const QStyle* style);

private:
    mutable QHash<int, QIcon> m_icons;
};
