// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/form.h"

#include <QMessageBox>
#include <array>

class Announcer;
class QAction;
class QLabel;
class QPushButton;

// A set of exercise numbers, 1 to 6.
struct ExerciseSet
{
    unsigned bits = 0;
    constexpr bool has(int exercise) const { return exercise >= 1 && exercise <= 6 && (bits >> exercise & 1u); }
};
constexpr ExerciseSet exercises(std::initializer_list<int> numbers)
{
    ExerciseSet set;
    for (int n : numbers)
        set.bits |= 1u << n;
    return set;
}

// What the frame of an exercise window looks like in one window, and what its buttons do there.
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
    int goToTab = 0;                      // the Tab position of "&1", the others following it; 0: none
    Flags goToFlags;
    int ownExercise = 0; // its go-to button is disabled from the start; 0: none
    // The exercises the window shows by itself: their go-to buttons are the window's to handle.
    ExerciseSet switchesBetween{};
    bool exitEndsProgram = false; // otherwise Exit goes back to the main menu
    const char* helpFirstParagraph = nullptr;
};

// The top-row and Char buttons of a frame, in the frame's button font.
constexpr ControlRow frameButton(const char* name, QRect rect, const char* text, int tab = 0, Flags flags = {})
{
    return {.name = name,
            .kind = Kind::Button,
            .rect = rect,
            .text = text,
            .font = {"MS Sans Serif", 9.75, true},
            .flags = flags,
            .tab = tab};
}

// The frame's controls in one window.
struct FrameControls
{
    QPushButton* help = nullptr;
    QPushButton* exit = nullptr;
    QLabel* goToLabel = nullptr;
    std::array<QPushButton*, 6> goTo{}; // "&1" to "&6"
    QPushButton* charButton = nullptr;
    QLabel* keyPanel = nullptr;
};

// The frame that the four exercise windows share: centring, title, the On&Top menu, the go-to
// buttons, Exit, Help and the Char key panel.
class ExerciseWindow : public Form
{
    Q_OBJECT

public:
    explicit ExerciseWindow(const FrameSpec& frame);

    // Toggles always-on-top together with the check mark of On&Top.
    void mnuOntop_Click();
    // Switches Read aloud for every window of the run.
    void mnuSpeak_Click(bool on);
    QPushButton* goToButton(int exercise) const;

protected:
    // The frame's part of the load handler: centre the window, make it topmost if it opens so,
    // and set its title.
    void loadFrame();
    // The answer box that Help and Char give the focus back to; nullptr when none may have it.
    virtual QWidget* focusBox() const = 0;

    void returnFocus();
    // Says `text` through a screen reader as it comes, wherever the keyboard is.
    void announce(const QString& text);
    // The end of a run, the same in every exercise window: its message, then Next off (where the
    // window has one to switch off), Start on with its caption for the next run, and the
    // keyboard on Start.
    void endRun(QMessageBox::Icon icon, const QString& text, QPushButton* start, const QString& startCaption,
                QPushButton* next = nullptr);

    // Says a Hungarian text while Read aloud is on.
    static void readAloud(const QString& text);
    // The item on show, as F5 reads it again; empty when there is none.
    virtual QString spokenItem() const { return {}; }

private:
    void showHelp();
    void toggleKeys();
    void exitWindow();
    void showReadAloud();

    const FrameSpec& m_frame;
    FrameControls m_ui;
    QAction* m_ontop = nullptr;
    Announcer* m_announcer = nullptr;
    QAction* m_speak = nullptr;
};

// The box a frame may give the focus back to: visible, enabled and not locked.
bool canTakeFocusBack(const QWidget* box);
