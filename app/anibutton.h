// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button with a small animation: its picture moves on while the mouse is over it and
// while it is held down.
class AniButton : public QPushButton
{
    Q_OBJECT

public:
    AniButton(int exercise, QWidget* parent);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showFrame(int frame);

    int m_exercise;
};
