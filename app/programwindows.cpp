// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/alap.h"
#include "app/hatter.h"
#include "app/registry.h"
#include "app/sobre.h"
#include "exercises/ex1/tevu1.h"
#include "exercises/ex234/tevu2.h"
#include "exercises/ex5/tevu5.h"
#include "exercises/ex6/tevu6.h"

namespace registry {

// Ties the window names to their classes and the exercise numbers to those names. Adding a factory
// builds no window; registry::show() runs it when the window is not loaded. This has to come
// before the first show(), which returns null for a name it does not know.
void addProgramWindows()
{
    add(QStringLiteral("hatter"), [] { return new Hatter; });
    add(QStringLiteral("alap"), [] { return new Alap; });
    add(QStringLiteral("sobre"), [] { return new Sobre; });
    add(QStringLiteral("tevu1"), [] { return new Tevu1; });
    add(QStringLiteral("tevu2"), [] { return new Tevu2; });
    add(QStringLiteral("tevu5"), [] { return new Tevu5; });
    add(QStringLiteral("tevu6"), [] { return new Tevu6; });
}

void openExercise(Form* current, int exercise)
{
    switch (exercise) {
    case 1:
        open(current, QStringLiteral("tevu1"));
        break;
    case 5:
        open(current, QStringLiteral("tevu5"));
        break;
    case 6:
        open(current, QStringLiteral("tevu6"));
        break;
    case 2:
    case 3:
    case 4:
        // These three share one window; for exercise 3, open() sets common::selector to 3 before
        // it shows tevu2.
        open(current, QStringLiteral("tevu2"), short(exercise));
        break;
    // Other numbers open nothing, and the current window stays.
    default:
        break;
    }
}

} // namespace registry
