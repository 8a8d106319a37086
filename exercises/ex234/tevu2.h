// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/exerciseframe.h"
#include "exercises/ex234/run.h"

#include <array>

class ImageBox;
class QLabel;
class QPushButton;
class TextBox;

struct Tevu2Controls
{
    QPushButton* start = nullptr;    // Command1: Start and Restart
    QPushButton* solution = nullptr; // Command8
    QPushButton* next = nullptr;     // Command2
    QPushButton* plus = nullptr;     // Plus
    QLabel* instruction = nullptr;   // Label2
    QLabel* plusNote = nullptr;      // Label1
    QLabel* label3 = nullptr;
    QLabel* label6 = nullptr;
    QLabel* label7 = nullptr;
    TextBox* history = nullptr;        // Text4
    TextBox* sentence = nullptr;       // Text1: the answer of exercises 2 and 4
    TextBox* verb = nullptr;           // Text2: the answer of exercise 3
    TextBox* questionStart = nullptr;  // Text3
    TextBox* questionEnd = nullptr;    // Text5
    std::array<ImageBox*, 6> images{}; // Image1(0) to Image1(5): the persons of exercise 3
};

// Exercises 2, 3 and 4: sentence answers, verb forms by person, reported speech.
class Tevu2 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu2();
    void load() override;

    const ex234::Tevu2Run& run() const { return m_run; }

    // Hides the person pictures 1 to 5, or all six.
    void szemcsere();
    void kepek();
    // Enables all six go-to buttons.
    void Enabl();

protected:
    QWidget* focusBox() const override;
    QString spokenItem() const override;
    // The exercise on show, which the window hands over as the shared selector.
    std::optional<short> selectorLeft() const override;

private:
    // "&2", "&3" and "&4" switch the window to their exercise.
    void switchExercise(int exercise);
    void Command1_Click();
    void Command2_Click();
    void Command8_Click();
    void Plus_Click();

    void showItem(const ex234::Tevu2Display& display, bool afterRight = false);
    void focusAnswer();
    void addHistory(const QString& lines);
    void rightanswer(const ex234::NextResult& result);
    void wronganswer();
    void accomplished();
    void vege();
    void showExerciseBoxes(bool exercise3);
    void describeSentenceBox();
    void describeVerbBox();

    TextBox* answerBox() const;

    Tevu2Controls ui;
    ex234::Tevu2Run m_run;
    bool m_checking = false;
};
