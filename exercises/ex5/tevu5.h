#pragma once

#include "app/exerciseframe.h"

// Exercise 5: the restaurant story with sixteen verb gaps told by a chosen person.
class Tevu5 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu5();
    void load() override;

protected:
    QWidget* focusBox() const override;
};
