// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/random.h"

#include <QList>
#include <memory>
#include <random>

// A random source for tests that fixes the order of the draws: it gives the scripted values in
// turn and then either starts on them again or goes on with a seeded sequence in [0, 1). Copies
// share one state, so a test that keeps a copy sees how many values a run has taken. It needs the
// core alone, so unit tests and window tests use the same one. It is a common::RandomSource as
// it stands.
namespace testsupport {

class ScriptedRandom
{
public:
    // The values in turn, starting again after the last; 0 for ever if there are none.
    static ScriptedRandom cycling(QList<double> values) { return ScriptedRandom(std::move(values), true, 0); }
    // The values, then the sequence of that seed.
    static ScriptedRandom thenSeeded(QList<double> values, unsigned seed)
    {
        return ScriptedRandom(std::move(values), false, seed);
    }
    static ScriptedRandom seeded(unsigned seed) { return thenSeeded({}, seed); }

    double operator()() const
    {
        State& s = *m_state;
        const qsizetype i = s.taken++;
        if (s.cycle)
            return s.values.isEmpty() ? 0.0 : s.values.at(i % s.values.size());
        if (i < s.values.size())
            return s.values.at(i);
        return std::uniform_real_distribution<double>(0.0, 1.0)(s.engine) * 0.999999;
    }

    // The values given so far, by this copy and all the others.
    qsizetype taken() const { return m_state->taken; }

private:
    struct State
    {
        QList<double> values;
        bool cycle = false;
        std::mt19937 engine;
        qsizetype taken = 0;
    };

    ScriptedRandom(QList<double> values, bool cycle, unsigned seed)
        : m_state(std::make_shared<State>(State{std::move(values), cycle, std::mt19937(seed), 0}))
    {
    }

    std::shared_ptr<State> m_state;
};

// The r that draws `index` from low to high.
constexpr double rFor(int index, int low, int high)
{
    return (index - low + 0.5) / (high - low + 1);
}

} // namespace testsupport
