#pragma once

#include "app/exerciseframe.h"

// Exercise 6: the reading text about meals with twenty-one gaps.
class Tevu6 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu6();
    void load() override;

protected:
    QWidget* focusBox() const override;
};
