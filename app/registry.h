// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <optional>

class Form;

// Every window is a single instance addressed by its name. Showing a window that is not loaded
// loads it (constructs it and runs its load handler); unloading destroys it with all its state.
namespace registry {

using Factory = std::function<Form*()>;

void add(const QString& name, Factory factory);
// Registers the program's seven windows.
void addProgramWindows();

Form* find(const QString& name);
Form* show(const QString& name);
void unload(Form* form);
void unload(const QString& name);

// One window opens another: set selector where asked (else to what the current window leaves
// there, Form::selectorLeft), show the target, then unload the current. This is the one place
// that writes common::selector; the windows of exercises 2 to 5 read it back as they are built.
void open(Form* current, const QString& target, std::optional<short> selector = std::nullopt);

// Shows again, where they were, the loaded windows that the window manager has minimised.
void restoreMinimised();
// Opens the window of exercise 1 to 6 from `current`: tevu1, tevu5 or tevu6, or tevu2 with
// selector set to the exercise for 2, 3 and 4. The main menu and every go-to button open them so.
void openExercise(Form* current, int exercise);

// Ends the program at once: every window closes, nothing is asked or saved.
void endProgram();

} // namespace registry
