// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/form.h"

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
