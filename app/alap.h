// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/anibutton.h"
#include "app/form.h"

#include <array>

class QLabel;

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
    void showForm() override;

private:
    AlapControls ui;
};
