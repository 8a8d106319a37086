// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/form.h"

#include <array>

class QAction;
class QPushButton;

// What the frame of an exercise window looks like in one window.
struct FrameSpec
{
    const char* name;
    QSize size; // twips; the client area grows to hold every control
    quint32 background;
    const char* titleSuffix; // after apptitle; empty when the window sets its own title
    bool topmostAtLoad;
    ControlRow help;
    ControlRow exit;
    ControlRow goToLabel;
    ControlRow charButton;
    ControlRow keyPanel;
    std::array<const char*, 6> goToNames; // the buttons "&1" to "&6"
    int ownExercise;                      // its go-to button is disabled; 0 where the window handles it
    const char* helpFirstParagraph;
};

// The top-row and Char buttons of a frame, in the frame's button font.
constexpr ControlRow frameButton(const char* name, QRect rect, const char* text)
{
    return {.name = name, .kind = Kind::Button, .rect = rect, .text = text, .font = {"MS Sans Serif", 9.75, true}};
}

// The frame that the four exercise windows share: centring, title, the On&Top menu, the go-to
// buttons, Exit, Help and the Char key panel.
class ExerciseWindow : public Form
{
    Q_OBJECT

public:
    explicit ExerciseWindow(const FrameSpec& frame);

    // Toggles always-on-top together with the check mark of On&Top.
    void mnuOntop_Click();
    QPushButton* goToButton(int exercise) const;

protected:
    // The frame's part of the load handler: centre the window, make it topmost if it opens so,
    // and set its title.
    void loadFrame();
    // The answer box that Help and Char give the focus back to; nullptr when none may have it.
    virtual QWidget* focusBox() const = 0;
    // tevu2 switches between its exercises itself.
    virtual bool switchesInside(int /*exercise*/) const { return false; }
    virtual void switchExercise(int /*exercise*/) {}

    void returnFocus();
    const FrameSpec& frameSpec() const { return m_frame; }

private:
    void goTo(int exercise);
    void showHelp();
    void toggleKeys();
    void exitWindow();

    const FrameSpec& m_frame;
    QAction* m_ontop = nullptr;
};

// The box a frame may give the focus back to: visible, enabled and not locked.
bool canTakeFocusBack(const QWidget* box);
