// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/form.h"

#include <array>

class ImageBox;
class QPushButton;
class QTimer;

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

protected:
    bool event(QEvent* event) override;

private:
    SobreControls ui;
    QTimer* m_timer;
};
