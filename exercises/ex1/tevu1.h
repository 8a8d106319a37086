// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/exerciseframe.h"
#include "exercises/ex1/run.h"

class QPushButton;
class TextBox;

struct Tevu1Controls
{
    QPushButton* start = nullptr;    // Command1: Start and Restart
    QPushButton* solution = nullptr; // Command12
    QPushButton* next = nullptr;     // Command2
    TextBox* word = nullptr;         // Text1
    TextBox* suffix = nullptr;       // Text2
    TextBox* history = nullptr;      // Text5
};

// Exercise 1: the -val/-vel suffix on single words.
class Tevu1 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu1();
    void load() override;

protected:
    QWidget* focusBox() const override;
    QString spokenItem() const override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command12_Click();
    void Text1_GotFocus();
    void acceptanswer(const ex1::NextResult& result);
    void rejectanswer();
    void showWord(const QString& word, bool afterRight);

    Tevu1Controls ui;
    ex1::Tevu1Run m_run;
};
