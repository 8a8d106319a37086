// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex6/run.h"

#include "common/tidyup.h"

namespace ex6 {

// Keeps the state of a gap-filling run: start() switches it on, enterGap() picks the gap,
// noteChange() and takeChange() pass a change through the shared flag, and gapright() counts the
// right answers until finish() ends the run. The done marks and the counter move together, so
// complete() needs the counter alone.
void fillgapkeys(GapKeys& gapkeys)
{
    static const char* const keys[gapCount] = {
        "ok",  "nek", "nek",     "nak", "sonkával", "tal", "kolbásszal", "t",  "teát", "et", "t",
        "nek", "val", "rizzsel", "kel", "t",        "öt",  "nak",        "ik", "be",   "ik",
    };
    for (int gap = 0; gap < gapCount; ++gap)
        gapkeys[size_t(gap)] = QString::fromUtf8(keys[gap]);
}

// Gap 4 starts as "sonka" and its key is the whole form "sonkával"; gap 0 starts empty and its key
// is just "ok".
QString presetText(int gap)
{
    // The gaps that start with a noun in them.
    static const struct
    {
        int gap;
        const char* text;
    } presets[] = {{4, "sonka"}, {6, "kolbász"}, {8, "tea"}, {13, "rizs"}};
    for (const auto& preset : presets) {
        if (preset.gap == gap)
            return QString::fromUtf8(preset.text);
    }
    return {};
}

// Checked before the cast to size_t, which would turn -1 into a huge index.
static bool isGap(int gap)
{
    return gap >= 0 && gap < gapCount;
}

GapRun::GapRun(int& answerchanged) : m_answerchanged(answerchanged)
{
    fillgapkeys(m_gapkeys);
}

bool GapRun::isOpen(int gap) const
{
    return isGap(gap) && !m_done[size_t(gap)];
}

QString GapRun::key(int gap) const
{
    return isGap(gap) ? m_gapkeys[size_t(gap)] : QString();
}

void GapRun::start()
{
    // Before the first completion the marks and the count are kept.
    if (m_completed) {
        m_gapsdone = 0;
        m_done.fill(false);
    }
    m_answerchanged = 0;
    m_running = true;
}

bool GapRun::enterGap(int gap)
{
    if (!m_running || !isGap(gap))
        return false;
    m_curgap = gap;
    return true;
}

void GapRun::noteChange()
{
    if (m_running)
        m_answerchanged = 1;
}

bool GapRun::takeChange()
{
    // Nothing is judged outside a run, even if the shared flag was left set by an earlier visit.
    if (!m_running || m_answerchanged != 1)
        return false;
    m_answerchanged = 0;
    return true;
}

bool GapRun::isRight(const QString& text) const
{
    return common::sameAnswer(text, key(m_curgap));
}

bool GapRun::gapright()
{
    // A gap already done is not counted twice, which would complete the run too early.
    if (isOpen(m_curgap)) {
        m_done[size_t(m_curgap)] = true;
        ++m_gapsdone;
    }
    return complete();
}

void GapRun::finish()
{
    // The marks and the count stay full until the next start(), so wrapTarget() gives nothing
    // meanwhile.
    m_running = false;
    m_completed = true;
    fillgapkeys(m_gapkeys);
    m_curgap = 0;
}

std::optional<int> GapRun::wrapTarget() const
{
    if (m_gapsdone >= gapCount)
        return std::nullopt;
    // With gaps 0, 1 and 3 done, this gives 2.
    for (int gap = 0; gap < gapCount; ++gap) {
        if (!m_done[size_t(gap)])
            return gap;
    }
    return std::nullopt;
}

} // namespace ex6
