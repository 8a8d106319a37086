#pragma once

#include "app/form.h"

#include <QPushButton>

class QTimer;
class ImageBox;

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

// A push button with a small animation: its picture moves on while the mouse is over it and
// while it is held down.
class AniButton : public QPushButton
{
    Q_OBJECT

public:
    AniButton(int exercise, QWidget* parent);
    int frame() const { return m_frame; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showFrame(int frame);

    int m_exercise;
    int m_frame = 0;
};

// The main menu.
class Alap : public Form
{
    Q_OBJECT

public:
    Alap();
    void load() override;

private:
    void openExercise(int exercise);
};

// The About box: modeless and topmost, closed only by its OK button.
class Sobre : public Form
{
    Q_OBJECT

public:
    Sobre();
    void load() override;

    // One tick of the animation timer.
    Q_INVOKABLE void Timer2_Timer();
    static QString informationText();

private:
    ImageBox* image(int n) const;
    QTimer* m_timer;
};
