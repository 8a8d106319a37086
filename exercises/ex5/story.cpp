// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex5/story.h"

namespace ex5 {
namespace {

// Holds the fixed wording of the story as tables and hands it out by person, gap or piece. The
// starting texts and the three key columns are each built once, on the first call, by a helper
// that fills from gap 0 and leaves the rest empty; it checks no bounds, so a list must not exceed
// arraySize. Callers get a reference to the shared table.
GapTexts column(std::initializer_list<const char*> texts)
{
    GapTexts result;
    int i = 0;
    for (const char* text : texts)
        result[size_t(i++)] = QString::fromUtf8(text);
    return result;
}

// The person texts of Start are written as they stand: without a line break or a leading
// space, and with "kétszéz" in the last piece.
constexpr const char* personTexts[personCount][personPieces.size()] = {
    {"Miklósék meghív", "a barátaikat egy étterembe. Először otthon", "a kocsiját. A pincér az asztalukhoz vezet",
     "őket. Leül", "az étlapot. Miklós halászlét kér", "Miklós kér",
     "a számlát. Fizet, és majdnem kétszéz forint borravalót ad"},
    {"(Mi) meghív", "a barátainkat egy étterembe. Először otthon", "a kocsiját. A pincér az asztalunkhoz vezet",
     "minket. Leül", "az étlapot. Én halászlét kér", "(Én) kér",
     "a számlát. Fizetek, és majdnem kétszéz forint borravalót ad"},
    {"(Ti) meghív", "a barátaitokat egy étterembe. Először otthon", "a kocsiját. A pincér az asztalotokhoz vezet",
     "titeket. Leül", "az étlapot. Te halászlét kér", "(Te) kér",
     "a számlát. Fizetsz, és majdnem kétszéz forint borravalót ad"},
};

} // namespace

// The order here must match pickPerson, which ties each index to a key column. An index out of
// range gives an empty string, not a null pointer.
const char* personName(int person)
{
    static constexpr const char* names[personCount] = {"Miklósék", "mi", "ti"};
    return person >= 0 && person < personCount ? names[person] : "";
}

const GapTexts& gapstartTexts()
{
    static const GapTexts texts =
        column({"", "iszik", "", "megy", "", "", "", "", "", "", "", "", "eszik", "iszik", "", ""});
    return texts;
}

// Gaps 1, 3, 12 and 13 start with a verb in them, so their keys are whole words; the other keys
// are bare endings, and an empty key means nothing is added.
const GapTexts& ige3Texts()
{
    static const GapTexts texts = column(
        {"ják", "isznak", "nek", "mennek", "ja", "i", "nek", "ik", "", "", "i", "ja", "esznek", "isznak", "i", ""});
    return texts;
}

const GapTexts& ige1Texts()
{
    static const GapTexts texts = column({"juk", "iszunk", "ünk", "megyünk", "ja", "", "ünk", "jük", "ek", "", "i",
                                          "ja", "eszünk", "iszunk", "em", "ok"});
    return texts;
}

const GapTexts& ige1bTexts()
{
    static const GapTexts texts = column({"játok", "isztok", "tek", "mentek", "ja", "", "tök", "itek", "sz", "", "i",
                                          "ja", "esztek", "isztok", "ed", "sz"});
    return texts;
}

QString personText(int person, int piece)
{
    if (person < 0 || person >= personCount)
        return {};
    // The table is indexed by position, not piece number: piece 10 stands fifth in personPieces,
    // so it reads column 4.
    for (size_t i = 0; i < personPieces.size(); ++i) {
        if (personPieces[i] == piece)
            return QString::fromUtf8(personTexts[person][i]);
    }
    return {};
}

} // namespace ex5
