#pragma once

#include "app/exerciseframe.h"
#include "common/random.h"
#include "exercises/ex234/run.h"

#include <array>

class ImageBox;
class QLabel;
class QPushButton;
class TextBox;

// Exercises 2, 3 and 4: sentence answers, verb forms by person, reported speech.
class Tevu2 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu2();
    void load() override;

    // The random source of the draws of windows loaded from now on; an empty one brings back the
    // clock's.
    static void setRandomSource(common::RandomSource random);

    const ex234::Tevu2Run& run() const { return m_run; }

    // Hides the person pictures 1 to 5, or all six.
    void szemcsere();
    void kepek();
    // Enables all six go-to buttons.
    void Enabl();

protected:
    QWidget* focusBox() const override;
    bool switchesInside(int exercise) const override;
    void switchExercise(int exercise) override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command8_Click();
    void Plus_Click();

    void showItem(const ex234::Tevu2Display& display);
    void focusAnswer();
    void addHistory(const QString& lines);
    void rightanswer(const ex234::NextResult& result);
    void wronganswer();
    void accomplished();
    void vege();
    void showExerciseBoxes(bool exercise3);
    void describeVerbBox();

    TextBox* box(const char* name) const;
    QLabel* label(const char* name) const;
    ImageBox* image(int index) const { return m_images[size_t(index)]; }

    ex234::Tevu2Run m_run;
    QPushButton* m_start = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_plus = nullptr;
    std::array<ImageBox*, 6> m_images{};
    bool m_checking = false;
};
