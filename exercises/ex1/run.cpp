// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex1/run.h"

#include "common/tidyup.h"
#include "common/values.h"

#include <utility>

namespace ex1 {

Tevu1Run::Tevu1Run(common::RandomSource random) : m_random(std::move(random))
{
    fillwords(m_words);
    fillanswers(m_answers);
}

std::optional<QString> Tevu1Run::start()
{
    if (m_wordOnShow)
        return std::nullopt;
    return drawword();
}

// The draw repeats, with a fresh r each time, until it hits a word not yet drawn in this run,
// and then empties the word's cell (see common::drawUntaken for a source that keeps missing). It
// finds none only when every cell is empty, which a run never lets happen: the bank is refilled as
// the 35th word is answered.
std::optional<QString> Tevu1Run::drawword()
{
    const int index = common::drawUntaken(m_random, 1, wordCount, maxDrawAttempts,
                                          [this](int word) { return m_words[std::size_t(word)].isEmpty(); });
    if (index < 0) {
        m_wordOnShow = false;
        return std::nullopt;
    }
    m_wordno = index;
    m_wordOnShow = true;
    return std::exchange(m_words[std::size_t(index)], QString());
}

QString Tevu1Run::currentWord() const
{
    return m_wordOnShow ? bankWord(m_wordno) : QString();
}

QString Tevu1Run::currentAnswer() const
{
    return m_wordOnShow ? m_answers[std::size_t(m_wordno)] : QString();
}

NextResult Tevu1Run::next(const QString& text1, const QString& text2)
{
    if (!m_wordOnShow)
        return {};
    const QString typed = common::stripSpaces(text1) + common::stripSpaces(text2);
    if (!common::sameAnswer(typed, m_answers[std::size_t(m_wordno)]))
        return {Outcome::Wrong, {}, {}};
    return acceptanswer(text1, text2);
}

// The history shows the word box as the learner left it and the suffix without its spaces.
NextResult Tevu1Run::acceptanswer(const QString& text1, const QString& text2)
{
    NextResult result{
        Outcome::NextWord, text1 + common::stripSpaces(text2) + historySeparator, m_answers[std::size_t(m_wordno)], {}};
    m_wordOnShow = false;
    ++m_solved;
    if (m_solved < wordCount) {
        if (std::optional<QString> word = drawword()) {
            result.word = *word;
            return result;
        }
    }
    // The run is complete: the words come back for the next one.
    result.outcome = Outcome::Accomplished;
    m_completed = true;
    fillwords(m_words);
    m_solved = 0;
    return result;
}

std::optional<QString> Tevu1Run::solution() const
{
    if (!m_wordOnShow)
        return std::nullopt;
    return common::solutionPrefix + m_answers[std::size_t(m_wordno)];
}

} // namespace ex1
