// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/form.h"

#include <QPushButton>
#include <array>

class QTimer;
class ImageBox;
class QLabel;

// The background window: no controls and no code. It stays below every other window, so a
// click on it covers no window of the program, and a click on it brings back a window of the
// program that the window manager has minimised.
class Hatter : public Form
{
    Q_OBJECT

public:
    Hatter();
    void showForm() override { showMaximized(); }

protected:
    void changeEvent(QEvent* event) override;
};

// A push button with a small animation: its picture moves on while the mouse is over it and
// while it is held down.
class AniButton : public QPushButton
{
    Q_OBJECT

public:
    AniButton(int exercise, QWidget* parent);
    int frame() const { return m_frame; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showFrame(int frame);

    int m_exercise;
    int m_frame = 0;
};

struct AlapControls
{
    QPushButton* end = nullptr;
    std::array<AniButton*, 6> exercises{}; // exercises 1 to 6
    std::array<QLabel*, 6> instructions{}; // the label beside each exercise's button
};

// The main menu.
class Alap : public Form
{
    Q_OBJECT

public:
    Alap();
    void load() override;

private:
    AlapControls ui;
};

struct SobreControls
{
    QPushButton* ok = nullptr;
    ImageBox* animation = nullptr;        // Image1
    ImageBox* information = nullptr;      // Image2
    std::array<ImageBox*, 3> frames = {}; // Image3 to Image5, the pictures of the animation
};

// The About box: modeless and topmost, closed only by its OK button.
class Sobre : public Form
{
    Q_OBJECT

public:
    Sobre();
    void load() override;

    // One tick of the animation timer.
    Q_INVOKABLE void Timer2_Timer();
    static QString informationText();

private:
    SobreControls ui;
    QTimer* m_timer;
};
