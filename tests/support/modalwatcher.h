// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches for modal message boxes and beeps while a test runs: each box is logged with its
// icon, title, text and buttons and closed with OK; each beep is logged in the same order.
struct Feedback
{
    enum Type { Beep, Box } type = Box;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;

    QString describe() const;
};

class ModalWatcher : public QObject
{
    Q_OBJECT

public:
    ModalWatcher();
    ~ModalWatcher() override;

    void arm();
    void disarm();
    // Everything heard since the last take, in order.
    QList<Feedback> take();
    int pending() const { return int(m_log.size()); }
    bool boxOpen() const;

private:
    void poll();

    QTimer m_timer;
    QList<Feedback> m_log;
};
