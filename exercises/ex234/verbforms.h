// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercises/ex234/banks.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// The verb-form checker of exercise 3's Plus variant. The expected form of an item is built from
// the item number and the person alone: every grammatical choice (conjugation, vowel harmony,
// linking vowel, -ik verbs, assimilated j) is stored as the row the item stands in within each
// person's ending table, and seven items also take an irregular stem. No letter of the verb is
// looked at.
namespace ex234 {

// Person codes of exercise 3 (the index of the person picture too). The first person singular
// never occurs.
enum PersonCode : short {
    secondSingular = 1,
    thirdSingular = 2,
    firstPlural = 3,
    secondPlural = 4,
    thirdPlural = 5,
};

struct EndingRow
{
    QStringView ending;
    std::vector<int> items;
};

// The ending table of a person, rows in their given order; empty for a code outside 1 to 5.
const std::vector<EndingRow>& endingTable(int person);

// The ending of the row that holds itemno in the person's table; nothing when the person is not
// 1 to 5 or the item is not in the table.
std::optional<QString> endingFor(int person, int itemno);

// What alak stores in ex3verbs(itemno) for this person, given what the cell holds now. Items
// outside the stem table keep the cell as it is.
QString stemFor(int itemno, int person, const QString& cell);

// alak: sets ending to the ending of itemno in the person's table, and stores the item's stem
// into ex3verbs(itemno). For a person outside 1 to 5 nothing changes: ending keeps its previous
// value and the cell keeps its text. A blank cell (an item done in this run) is never written,
// so alak cannot bring a done item back into the draw.
void alak(int itemno, int person, QString& ending, Ex3Bank& ex3verbs);

// The Plus answer that the checker expects: alak, then ex3verbs(itemno) followed straight by
// ending. Solution shows exactly this string. Empty for an item number outside 0 to 49.
QString plusAnswer(int itemno, int person, QString& ending, Ex3Bank& ex3verbs);

// control: the Next check of a Plus item, the typed text of Text2 against plusAnswer (exact
// after the surrounding spaces are removed; nothing else is tidied). An empty expected form is
// never matched.
bool control(const QString& answer, int itemno, int person, QString& ending, Ex3Bank& ex3verbs);

// The Plus variant asks three base items without the word that names their person: item 6 and
// item 7 lose "Ti"/"Önök" from their beginning, item 3 asks about "a kávéba" rather than "a
// kávédba". The new wording is written back into the banks, so the history line shows it too;
// the next Start restores the base wording.
void plusReword(int itemno, Ex3Bank& ex3starts, Ex3Bank& ex3ends);

} // namespace ex234
