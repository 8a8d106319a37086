#pragma once

#include "app/exerciseframe.h"

// Exercises 2, 3 and 4: sentence answers, verb forms by person, reported speech.
class Tevu2 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu2();
    void load() override;

protected:
    QWidget* focusBox() const override;
};
