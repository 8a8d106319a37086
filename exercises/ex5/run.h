// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/ex5/story.h"

#include <QString>
#include <functional>
#include <optional>

// The run of exercise 5. Nothing is drawn: the user fills the sixteen gaps in any order, and a
// right answer moves on to the next gap still open. The gap boxes themselves say which gaps are
// open (a closed gap is locked); the run keeps the person, the key arrays and the count.
namespace ex5 {

// The current gap is the shared selector, which other windows also write: a value that is not
// a gap index stands for gap 0.
int gapIndex(int selector);

// The gap after `current` that is not locked, going forward and wrapping from the last gap to
// the first, so `current` itself is looked at last. Nothing when one full pass finds none.
std::optional<int> dodo(int current, const std::function<bool(int)>& locked);

// Replaces `what` by one space, again and again, until `what` no longer occurs.
QString sp(QString text, const QString& what);

class Tevu5Run
{
public:
    static constexpr int lastgap = gapCount - 1;

    // The fillers of the arrays; the window calls them at Start and on a pick of a person.
    void allista();
    void ige3lista();
    void ige1lista();
    void ige1blista();

    // A person picked by name: sets storyperson and refills its key array. Any other text
    // changes nothing and gives false.
    bool pickPerson(const QString& text);
    int storyperson() const { return m_storyperson; }

    // Start and Restart: the starting texts and the key array of "Miklósék" are filled anew,
    // and no gap is done.
    void start();
    QString gapstart(int gap) const;
    QString personText(int piece) const { return ex5::personText(m_storyperson, piece); }

    // The key of the gap for the chosen person, copied into gapkeys first, as each judgement
    // and each solution does.
    QString gapkey(int gap);
    bool isRight(int gap, const QString& answer);

    // A right answer: one more gap done; true when that was the last gap of the run.
    bool countRight();
    int gapsdone() const { return m_gapsdone; }

private:
    const GapTexts& keysOfPerson() const;

    int m_storyperson = 0;
    int m_gapsdone = 0;
    GapTexts m_gapstarts;
    GapTexts m_ige3keys;
    GapTexts m_ige1keys;
    GapTexts m_ige1bkeys;
    GapTexts m_gapkeys;
};

} // namespace ex5
