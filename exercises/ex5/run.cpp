// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex5/run.h"

#include "common/tidyup.h"

namespace ex5 {

int gapIndex(int selector)
{
    return selector >= 0 && selector <= Tevu5Run::lastgap ? selector : 0;
}

std::optional<int> dodo(int current, const std::function<bool(int)>& locked)
{
    int gap = gapIndex(current);
    for (int step = 0; step < gapCount; ++step) {
        gap = gap < Tevu5Run::lastgap ? gap + 1 : 0;
        if (!locked(gap))
            return gap;
    }
    return std::nullopt;
}

QString sp(QString text, const QString& what)
{
    // A single space (or nothing) would be replaced by itself for ever.
    if (what.isEmpty() || what == QLatin1String(" "))
        return text;
    if (what == QLatin1String("  "))
        return common::squeezespaces(text);
    // One pass, in the order of the repeated search: the text done so far never holds `what`, so
    // the first place where it occurs again ends at the character just added, or at the space
    // that the last replacement left.
    QString done;
    done.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        done.append(c);
        while (done.endsWith(what)) {
            done.chop(what.size());
            done.append(u' ');
        }
    }
    return done;
}

Tevu5Run::Tevu5Run(int selector) : m_curgap(gapIndex(selector))
{
    m_states.fill(GapState::Waiting);
}

void Tevu5Run::allista()
{
    m_gapstarts = gapstartTexts();
}

void Tevu5Run::ige3lista()
{
    m_ige3keys = ige3Texts();
}

void Tevu5Run::ige1lista()
{
    m_ige1keys = ige1Texts();
}

void Tevu5Run::ige1blista()
{
    m_ige1bkeys = ige1bTexts();
}

bool Tevu5Run::pickPerson(const QString& text)
{
    if (text == QString::fromUtf8(personName(0))) {
        m_storyperson = 0;
        ige3lista();
    } else if (text == QString::fromUtf8(personName(1))) {
        m_storyperson = 1;
        ige1lista();
    } else if (text == QString::fromUtf8(personName(2))) {
        m_storyperson = 2;
        ige1blista();
    } else {
        return false;
    }
    return true;
}

void Tevu5Run::start()
{
    allista();
    ige3lista();
    m_gapsdone = 0;
    m_states.fill(GapState::Open);
}

void Tevu5Run::enterGap(int gap)
{
    m_curgap = gapIndex(gap);
}

std::optional<int> Tevu5Run::nextOpenGap() const
{
    return dodo(m_curgap, [this](int gap) { return !isOpen(gap); });
}

QString Tevu5Run::gapstart(int gap) const
{
    return m_gapstarts[size_t(gap)];
}

const GapTexts& Tevu5Run::keysOfPerson() const
{
    switch (m_storyperson) {
    case 1:
        return m_ige1keys;
    case 2:
        return m_ige1bkeys;
    default:
        return m_ige3keys;
    }
}

QString Tevu5Run::gapkey(int gap)
{
    const auto i = size_t(gap);
    m_gapkeys[i] = keysOfPerson()[i];
    return m_gapkeys[i];
}

bool Tevu5Run::isRight(int gap, const QString& answer)
{
    return common::sameAnswer(answer, gapkey(gap));
}

bool Tevu5Run::gapright()
{
    if (!isOpen(m_curgap))
        return false;
    m_states[size_t(m_curgap)] = GapState::Closed;
    ++m_gapsdone;
    return m_gapsdone == lastgap + 1;
}

} // namespace ex5
