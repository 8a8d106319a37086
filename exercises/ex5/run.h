// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/ex5/story.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// The run of exercise 5. Nothing is drawn: the user fills the sixteen gaps in any order, and a
// right answer moves on to the next gap still open. The run keeps the state of each gap, the
// current gap, the person, the key arrays and the count; the window shows what it says, and hands
// the current gap over as the shared selector when it opens another window.
namespace ex5 {

// The window's heading from load on, and its message at the end of a run (Start then reads
// common::captionRestart).
inline const QString heading = QStringLiteral("5. Fill in the gaps.");
inline const QString msgCompleted =
    QStringLiteral("You have completed the exercise. If you want to restart it, click the \"Restart\" button.");

// The kind of every gap of the story, which gives its open and closed colours.
inline const QString gapKind = QStringLiteral("al");

// The selector handed over to the window names the current gap until a gap is entered: a value
// that is not a gap index stands for gap 0. The run takes a gap index from outside through this
// alone (its constructor and enterGap); every other `gap` it is given is one of 0 to lastgap.
int gapIndex(int selector);

// The gap after `current` that is not locked, going forward and wrapping from the last gap to
// the first, so `current` itself is looked at last. Nothing when one full pass finds none.
std::optional<int> dodo(int current, const std::function<bool(int)>& locked);

// Replaces `what` by one space, again and again, until `what` no longer occurs.
QString sp(QString text, const QString& what);

// A gap waits, locked, from the window's load to the first Start; Start opens every gap, and a
// right answer closes its gap.
enum class GapState { Waiting, Open, Closed };

class Tevu5Run
{
public:
    static constexpr int lastgap = gapCount - 1;

    // selector: what the shared selector holds when the window opens, the current gap until a
    // gap is entered.
    explicit Tevu5Run(int selector = 0);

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
    // every gap is open and none is done.
    void start();

    GapState state(int gap) const { return m_states[size_t(gap)]; }
    bool isOpen(int gap) const { return state(gap) == GapState::Open; }
    int curgap() const { return m_curgap; }
    // A gap got the focus: it is the current gap now.
    void enterGap(int gap);
    // dodo: the gap after the current one that is open, going forward and wrapping from the last
    // gap to the first, so the current gap is looked at last; nothing when none is open.
    std::optional<int> nextOpenGap() const;
    QString gapstart(int gap) const;
    QString personText(int piece) const { return ex5::personText(m_storyperson, piece); }

    // The key of the gap for the chosen person, copied into gapkeys first, as each judgement
    // and each solution does.
    QString gapkey(int gap);
    bool isRight(int gap, const QString& answer);

    // A right answer in the current gap, which must be open: it closes and counts as done. True
    // when that was the last gap of the run.
    bool gapright();
    int gapsdone() const { return m_gapsdone; }

private:
    const GapTexts& keysOfPerson() const;

    std::array<GapState, gapCount> m_states;
    int m_curgap = 0;
    int m_storyperson = 0;
    int m_gapsdone = 0;
    GapTexts m_gapstarts;
    GapTexts m_ige3keys;
    GapTexts m_ige1keys;
    GapTexts m_ige1bkeys;
    GapTexts m_gapkeys;
};

} // namespace ex5
