// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex234/run.h"

#include "common/tidyup.h"
#include "common/values.h"
#include "exercises/ex234/verbforms.h"
#include "speech/spoken.h"

#include <iterator>
#include <utility>

namespace ex234 {

QString openingInstruction(int selector)
{
    switch (selector) {
    case 2:
        return QStringLiteral("2. Answer the questions using the words in brackets.");
    case 3:
        return QStringLiteral("3. Put in the correct form of the verb. Pay attention to the person.");
    case 4:
        return QStringLiteral("4. Make sentences. Use reported speech.");
    default:
        return {};
    }
}

QString switchInstruction(int selector)
{
    switch (selector) {
    case 2:
        return QStringLiteral("2. Answer the questions. Use the words in brackets.");
    case 3:
        return QStringLiteral("3. Put in the correct form of the verb.");
    case 4:
        return QStringLiteral("4. Make sentences. Use reported speech.");
    default:
        return {};
    }
}

QString titleSuffix(int selector)
{
    if (selector < 2 || selector > 4)
        return {};
    return QStringLiteral(": %1").arg(selector);
}

namespace {

bool validSelector(int selector)
{
    return selector >= 2 && selector <= 4;
}

QString bracketed(const QString& word)
{
    return u'(' + word + u')';
}

// The person picture of each base item of exercise 3: the person its key is in.
int basePicture(int itemno)
{
    static constexpr int pictures[] = {thirdSingular,  secondPlural, secondSingular, secondSingular, firstPlural,
                                       secondSingular, secondPlural, thirdPlural,    secondSingular, secondPlural};
    if (itemno < 0 || itemno >= static_cast<int>(std::size(pictures)))
        return 0;
    return pictures[itemno];
}

} // namespace

Tevu2Run::Tevu2Run(common::RandomSource random, int selector)
    : m_random(std::move(random)), m_selector(validSelector(selector) ? selector : 2)
{
}

int Tevu2Run::high() const
{
    const bool plus = m_plusmode == 1;
    switch (m_selector) {
    case 3:
        return plus ? 49 : 9;
    case 4:
        return plus ? 18 : 8;
    default:
        return plus ? 21 : 7;
    }
}

int Tevu2Run::markerCells() const
{
    switch (m_selector) {
    case 3:
        return static_cast<int>(ex3Cells);
    case 4:
        return static_cast<int>(ex4Cells);
    default:
        return static_cast<int>(ex2Cells);
    }
}

const QString& Tevu2Run::markerCell(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    switch (m_selector) {
    case 3:
        return m_ex3verbs[i];
    case 4:
        return m_ex4verbs[i];
    default:
        return m_ex2questions[i];
    }
}

QString& Tevu2Run::markerCell(int index)
{
    return const_cast<QString&>(std::as_const(*this).markerCell(index));
}

bool Tevu2Run::isDone(int index) const
{
    return index >= 0 && index < markerCells() && markerCell(index).isEmpty();
}

StartResult Tevu2Run::start()
{
    const bool plus = m_plusmode == 1;
    const StartResult result{
        .clearHistory = plus && m_selector == 3, .offerPlus = !plus, .showPlusNote = !plus && m_selector == 3};
    m_nextEnabled = true;
    switch (m_selector) {
    case 2:
        kerdlista(m_ex2questions);
        kulcslista(m_ex2keys);
        felel(m_ex2words);
        m_itemcount = plus ? 22 : 8;
        break;
    case 3:
        haromalista(m_ex3starts);
        haromblista(m_ex3ends);
        haromklista(m_ex3keys);
        haromiglista(m_ex3verbs);
        m_itemcount = plus ? 50 : 10;
        break;
    case 4:
        kilista(m_ex4subjects);
        kerd4lista(m_ex4verbs);
        kulcs4lista(m_ex4keys);
        mondatlista(m_ex4sentences);
        m_itemcount = plus ? 19 : 9;
        break;
    }
    // Every step that lets Start be pressed has already set this to 0.
    m_itemsdone = 0;
    m_display = {};
    drawitem(0, high());
    return result;
}

Tevu2Run::Drawn Tevu2Run::drawitem(int low, int high)
{
    if (m_itemsdone >= m_itemcount) {
        completion();
        return Drawn::Completed;
    }
    const int drawn = drawUndone(low, high);
    if (drawn < 0) {
        // Every item of the range is done although the count says otherwise: end the run rather
        // than show a done item again.
        completion();
        return Drawn::Completed;
    }
    m_itemno = drawn;
    showItem();
    return Drawn::Shown;
}

// The draw repeats, with a fresh r each time, until it hits an item not yet done in this run (see
// common::drawUntaken for a source that keeps missing). -1 when every item of the range is done.
int Tevu2Run::drawUndone(int low, int high)
{
    return common::drawUntaken(m_random, low, high, maxDrawAttempts,
                               [this](int index) { return markerCell(index).isEmpty(); });
}

void Tevu2Run::showItem()
{
    const auto i = static_cast<std::size_t>(m_itemno);
    m_display = {};
    switch (m_selector) {
    case 2:
        m_display.sentence = QStringLiteral(" ");
        m_display.label3 = QStringLiteral("  ") + m_ex2questions[i];
        m_display.label6 = bracketed(m_ex2words[i]);
        break;
    case 3:
        if (m_plusmode == 1)
            plusReword(m_itemno, m_ex3starts, m_ex3ends);
        m_display.verb = m_ex3verbs[i];
        m_display.questionStart = m_ex3starts[i];
        m_display.questionEnd = m_ex3ends[i];
        // Exercise 3 counts the items drawn, not the right answers.
        ++m_itemsdone;
        szemely();
        break;
    case 4:
        m_display.sentence = QStringLiteral(" ");
        m_display.label3 = QStringLiteral("  ") + m_ex4sentences[i];
        m_display.label6 = bracketed(m_ex4verbs[i]);
        m_display.label7 = m_ex4subjects[i] + u':';
        break;
    }
    m_spokenItem = spokenItem(m_itemno);
}

// The question or statement, and the word in brackets or the verb to be put into its form; the
// gap of exercise 3 is a pause.
QString Tevu2Run::spokenItem(int index) const
{
    const auto i = static_cast<std::size_t>(index);
    switch (m_selector) {
    case 3:
        return speech::utterance(
            {m_ex3starts[i].trimmed() + QStringLiteral(" – ") + m_ex3ends[i].trimmed(), m_ex3verbs[i]});
    case 4:
        return speech::utterance({m_ex4subjects[i] + QStringLiteral(": ") + m_ex4sentences[i], m_ex4verbs[i]});
    default:
        return speech::utterance({m_ex2questions[i], m_ex2words[i]});
    }
}

// A base item's person is fixed by the item; a Plus item gets its person once, when it is drawn.
void Tevu2Run::szemely()
{
    if (m_plusmode == 1) {
        randa(1, 5);
        m_display.picture = m_person;
    } else {
        m_display.picture = basePicture(m_itemno);
    }
}

void Tevu2Run::randa(int low, int high)
{
    m_person = static_cast<short>(common::drawIndex(m_random(), low, high));
}

void Tevu2Run::completion()
{
    m_spokenItem.clear();
    m_nextEnabled = false;
    m_itemsdone = 0;
    m_itemcount = 0;
    m_hasEnded = true;
    m_display = {};
}

void Tevu2Run::vege()
{
    m_spokenItem.clear();
    m_nextEnabled = false;
    m_itemsdone = 0;
    m_hasEnded = true;
    m_display = {};
}

std::optional<QString> Tevu2Run::expectedAnswer()
{
    // An item number left over from another exercise may lie beyond this exercise's banks; then
    // there is no item to check or solve.
    if (m_itemno < 0 || m_itemno >= markerCells())
        return std::nullopt;
    const auto i = static_cast<std::size_t>(m_itemno);
    switch (m_selector) {
    case 3:
        if (m_plusmode == 1)
            return plusAnswer(m_itemno, m_person, m_ending, m_ex3verbs);
        return m_ex3keys[i];
    case 4:
        return m_ex4keys[i];
    default:
        return m_ex2keys[i];
    }
}

NextResult Tevu2Run::next(const QString& answer)
{
    if (!m_nextEnabled)
        return {};
    bool right = false;
    if (m_selector == 3 && m_plusmode == 1) {
        if (m_itemno < 0 || m_itemno >= markerCells())
            return {};
        right = control(answer, m_itemno, m_person, m_ending, m_ex3verbs);
    } else {
        const auto key = expectedAnswer();
        if (!key)
            return {};
        // A blank key cell (an exercise-3 item without a base key) is never matched.
        right = !key->isEmpty() && common::sameAnswer(answer, *key);
    }
    if (!right)
        return {NextOutcome::Wrong, {}};
    return rightanswer(answer);
}

NextResult Tevu2Run::rightanswer(const QString& answer)
{
    const auto i = static_cast<std::size_t>(m_itemno);
    NextResult result;
    if (m_selector == 3) {
        result.accepted = m_ex3starts[i] + common::stripSpaces(answer) + m_ex3ends[i];
        result.history = result.accepted + common::newline;
        m_ex3verbs[i].clear();
        if (m_itemsdone < m_itemcount) {
            result.outcome = drawitem(0, high()) == Drawn::Shown ? NextOutcome::NextItem : NextOutcome::Accomplished;
        } else {
            vege();
            result.outcome = NextOutcome::Ended;
        }
        return result;
    }

    // Exercises 2 and 4: outside a run set up by Start (after Plus or a switch) the item number
    // is not below the count of 0, and a right answer ends the run.
    if (m_itemno >= m_itemcount) {
        vege();
        result.outcome = NextOutcome::Ended;
        return result;
    }
    result.accepted = common::stripSpaces(answer);
    result.history = result.accepted + common::newline;
    ++m_itemsdone;
    markerCell(m_itemno).clear();
    const Drawn drawn = drawitem(0, high());
    if (m_selector == 2) {
        // From the second item on the question stands without its two leading spaces; once the
        // run is complete the question of the last item is gone and its word stays.
        const auto shown = static_cast<std::size_t>(m_itemno);
        m_display.label6 = bracketed(m_ex2words[shown]);
        m_display.label3 = m_ex2questions[shown];
    }
    result.outcome = drawn == Drawn::Shown ? NextOutcome::NextItem : NextOutcome::Accomplished;
    return result;
}

std::optional<QString> Tevu2Run::solution()
{
    if (!m_nextEnabled)
        return std::nullopt;
    const auto expected = expectedAnswer();
    if (!expected)
        return std::nullopt;
    return common::solutionPrefix + *expected;
}

void Tevu2Run::plus()
{
    m_spokenItem.clear();
    m_plusmode = 1;
    m_itemcount = 0;
    m_itemsdone = 0;
    m_display = {};
}

void Tevu2Run::switchTo(int selector)
{
    if (!validSelector(selector))
        return;
    m_selector = selector;
    m_spokenItem.clear();
    m_plusmode = 0;
    m_itemsdone = 0;
    m_itemcount = 0;
    m_display = {};
}

} // namespace ex234
