// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/exerciseframe.h"
#include "common/gapcontext.h"
#include "exercises/ex6/run.h"
#include "speech/spoken.h"

#include <array>

class QPushButton;
class TextBox;

struct Tevu6Controls
{
    QPushButton* start = nullptr;               // Command1: Start and Restart
    QPushButton* solution = nullptr;            // Command13
    QPushButton* next = nullptr;                // Command8, reached with Enter only
    QPushButton* wrap = nullptr;                // Command9, out of sight: the Tab key's way back to the gaps
    std::array<TextBox*, ex6::gapCount> gaps{}; // Text2(0) to Text2(20)
};

// Exercise 6: the reading text about meals with twenty-one gaps.
class Tevu6 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu6();
    ~Tevu6() override;
    void load() override;

    const ex6::GapRun& run() const { return m_run; }

protected:
    QWidget* focusBox() const override;
    QString spokenItem() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Command1_Click();
    void Command8_Click();
    void Command13_Click();
    bool Command9_GotFocus();
    void Text2_GotFocus(int gap);
    void Text2_Change();
    void Text2_KeyDown(int key);
    void Text2_LostFocus();
    void judgeIfChanged();
    void gapright();
    void gapwrong();
    void putPresets();
    void setGapBackground(TextBox* box);
    static QList<common::TextPiece> readingText();
    speech::GapReader gapReader() const;
    QString spokenKey() const;
    void describeGaps();

    TextBox* gap(int index) const { return ui.gaps[size_t(index)]; }
    static int tagOf(const QObject* box);

    Tevu6Controls ui;
    ex6::GapRun m_run;
    TextBox* m_leaving = nullptr; // the gap whose focus moved to another control of the window
    bool m_judging = false;
};
