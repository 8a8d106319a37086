// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A line a screen reader says as it comes, wherever the keyboard is: a notice in a status line
// of the window, which nothing draws and the mouse and the keyboard pass by. What a screen
// reader reads of a box as it takes the focus tells the rest.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
    QString lastAnnouncement() const;

private:
    QWidget* m_notice;
};
