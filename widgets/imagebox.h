// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPixmap>

// A picture control: the picture is stretched to the control; a click is reported.
class ImageBox : public QLabel
{
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }
    // A picture that does something when clicked is a button for the keyboard too: it takes the
    // focus by Tab, Space or Enter presses it, and a screen reader offers it as a button.
    void setPressable(bool pressable);
    bool isPressable() const { return m_pressable; }
    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_picture;
    bool m_pressable = false;
};
