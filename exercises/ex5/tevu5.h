// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/exerciseframe.h"
#include "common/gapcontext.h"
#include "exercises/ex5/run.h"
#include "speech/spoken.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class TextBox;

struct Tevu5Controls
{
    QPushButton* start = nullptr;               // Command1: Start and Restart
    QPushButton* solution = nullptr;            // Command4
    QPushButton* next = nullptr;                // Command2
    QComboBox* person = nullptr;                // Combo1
    QLabel* heading = nullptr;                  // Label2
    std::array<TextBox*, ex5::gapCount> gaps{}; // Text1(0) to Text1(15)
    // The story's fixed pieces Text2(0) to Text2(20); 18 and 19 are not in the story.
    std::array<TextBox*, 21> pieces{};
};

// Exercise 5: the restaurant story with sixteen verb gaps told by a chosen person.
class Tevu5 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu5();
    void load() override;

    // In the current gap, replaces `what` by one space until it no longer occurs.
    void sp(const QString& what);
    // The right answer, the wrong answer, and the move on to the next open gap.
    void Oke();
    void Hiba();
    void dodo();

    const ex5::Tevu5Run& run() const { return m_run; }

protected:
    QWidget* focusBox() const override;
    QString spokenItem() const override;
    // The current gap, which the window hands over as the shared selector.
    std::optional<short> selectorLeft() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Command1_Click(); // Start and Restart
    void Command2_Click(); // Next
    void Command4_Click(); // Solution
    void Combo1_Click();
    void Text1_GotFocus(int index);

    TextBox* gap(int index) const { return ui.gaps[size_t(index)]; }
    TextBox* currentGap() const { return gap(m_run.curgap()); }
    void showGap(int index, bool describe = true);
    QList<common::TextPiece> story() const;
    speech::GapReader gapReader() const;
    void describeGap(int index, const QList<common::TextPiece>& text);
    void describeGaps();
    void focusGap(int index);

    Tevu5Controls ui;
    ex5::Tevu5Run m_run;
    // Set while an event that picks an item of the list is being handled.
    bool m_listPick = false;
};
