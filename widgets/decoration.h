// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// A line or picture that only decorates: a screen reader passes it over.
void setDecorative(QWidget* widget);

// A line: a filled rectangle in the line's colour, and a decoration.
class LineControl : public QFrame
{
    Q_OBJECT

public:
    explicit LineControl(QWidget* parent = nullptr);
};
