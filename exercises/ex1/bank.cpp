// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex1/bank.h"

#include <array>

namespace ex1 {
namespace {

// Turns a table of UTF-8 word pairs into shared strings at the first lookup and hands them out by
// an index from 1. The single lookups check the index and then read the shared set; the fill
// functions go through them to load a caller's array. A run can therefore empty cells of its own
// array without touching the bank.
struct Entry
{
    // A table with fewer than wordCount rows would still compile, leaving null pointers here and
    // so empty words, which a run takes for drawn ones.
    const char* word;
    const char* answer;
};

// Row i - 1 holds word i.
constexpr Entry entries[wordCount] = {
    {"hajó", "hajóval"},
    {"bicikli", "biciklivel"},
    {"burgonya", "burgonyával"},
    {"tanárnő", "tanárnővel"},
    {"fiú", "fiúval"},
    {"sonka", "sonkával"},
    {"villa", "villával"},
    {"kifli", "kiflivel"},
    {"sajt", "sajttal"},
    {"kanál", "kanállal"},
    {"kés", "késsel"},
    {"evőeszköz", "evőeszközzel"},
    {"autóbusz", "autóbusszal"},
    {"apám", "apámmal"},
    {"testvéretek", "testvéretekkel"},
    {"feleségem", "feleségemmel"},
    {"szüleink", "szüleinkkel"},
    {"barátnőd", "barátnőddel"},
    {"vaj", "vajjal"},
    {"tej", "tejjel"},
    {"cukor", "cukorral"},
    {"portás", "portással"},
    {"taxi", "taxival"},
    {"újságíró", "újságíróval"},
    {"tanár", "tanárral"},
    {"diákok", "diákokkal"},
    {"szemüveg", "szemüveggel"},
    {"víz", "vízzel"},
    {"zsemle", "zsemlével"},
    {"barátnője", "barátnőjével"},
    {"pincér", "pincérrel"},
    {"húgod", "húgoddal"},
    {"apja", "apjával"},
    {"öcséd", "öcséddel"},
    {"nővérünk", "nővérünkkel"},
};

bool inBank(int index)
{
    return index >= 1 && index <= wordCount;
}

// The bank's texts, made once: every copy shares them.
struct Texts
{
    std::array<QString, wordCount> words;
    std::array<QString, wordCount> answers;
};

const Texts& texts()
{
    // Built on the first call, by one thread even if several arrive together.
    static const Texts made = [] {
        Texts t;
        for (int i = 0; i < wordCount; ++i) {
            t.words[std::size_t(i)] = QString::fromUtf8(entries[i].word);
            t.answers[std::size_t(i)] = QString::fromUtf8(entries[i].answer);
        }
        return t;
    }();
    return made;
}

} // namespace

QString bankWord(int index)
{
    // Index 35 reads cell 34; 0 and 36 give an empty string.
    return inBank(index) ? texts().words[std::size_t(index - 1)] : QString();
}

QString bankAnswer(int index)
{
    return inBank(index) ? texts().answers[std::size_t(index - 1)] : QString();
}

void fillwords(Bank& words)
{
    // Starts at 1, so cell 0 keeps what it held.
    for (int i = 1; i <= wordCount; ++i)
        words[std::size_t(i)] = bankWord(i);
}

void fillanswers(Bank& answers)
{
    for (int i = 1; i <= wordCount; ++i)
        answers[std::size_t(i)] = bankAnswer(i);
}

} // namespace ex1
