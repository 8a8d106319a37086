#pragma once

#include "app/exerciseframe.h"

// Exercise 1: the -val/-vel suffix on single words.
class Tevu1 : public ExerciseWindow
{
    Q_OBJECT

public:
    Tevu1();
    void load() override;

protected:
    QWidget* focusBox() const override;
};
