// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex234/verbforms.h"

#include "common/tidyup.h"

#include <algorithm>

namespace ex234 {
namespace {

using Table = std::vector<EndingRow>;

// One table per person, in the order of person 1 to 5, so person p is found at index p - 1. Each
// table holds every item from 0 to 49 exactly once; keep it so when moving an item between rows,
// because the lookup stops at the first row that lists it.
const std::vector<Table>& endingTables()
{
    // Built on the first call and kept for the whole run, so references handed out stay valid.
    static const std::vector<Table> tables = {
        // person 1, second person singular
        {
            {u"sz", {2, 8, 12, 13, 18, 19, 24, 25, 26, 29, 30, 31, 41, 44, 48}},
            {u"asz", {17, 36}},
            {u"esz", {16, 28, 40}},
            {u"ol", {20, 22, 33, 38}},
            {u"el", {1, 3, 7, 10, 11, 23}},
            {u"öl", {5}},
            {u"od", {4, 9, 21, 32, 35, 37, 42}},
            {u"ed", {0, 6, 14, 15, 27, 39, 45, 46, 47, 49}},
            {u"öd", {34, 43}},
        },
        // person 2, third person singular
        {
            {u"", {2,  3,  5,  7,  8,  10, 11, 12, 13, 16, 17, 18, 19, 20,
                   22, 23, 24, 25, 26, 28, 29, 30, 31, 36, 40, 41, 44, 48}},
            {u"ik", {1, 33, 38}},
            {u"ja", {4, 9, 21, 32, 42}},
            {u"sza", {35, 37}},
            {u"i", {0, 6, 14, 15, 27, 34, 39, 43, 45, 46, 47, 49}},
        },
        // person 3, first person plural
        {
            {u"unk", {12, 17, 20, 22, 24, 25, 26, 29, 30, 33, 36, 38, 44, 48}},
            {u"ünk", {1, 2, 3, 5, 7, 8, 10, 11, 13, 16, 18, 19, 23, 28, 31, 40, 41}},
            {u"juk", {4, 9, 21, 32, 42}},
            {u"szuk", {35, 37}},
            {u"jük", {0, 6, 14, 15, 27, 34, 45, 49}},
            {u"szük", {39, 47}},
            {u"zük", {43}},
            {u"sük", {46}},
        },
        // person 4, second person plural
        {
            {u"tok", {12, 20, 22, 24, 25, 26, 29, 30, 33, 44, 48}},
            {u"otok", {17, 36, 38}},
            {u"tek", {1, 2, 3, 7, 10, 11, 13, 18, 19, 23, 41}},
            {u"etek", {16}},
            {u"tök", {5, 8, 31}},
            {u"ötök", {28, 40}},
            {u"játok", {4, 9, 21, 32, 42}},
            {u"szátok", {35, 37}},
            {u"itek", {0, 6, 14, 15, 27, 34, 39, 43, 45, 46, 47, 49}},
        },
        // person 5, third person plural
        {
            {u"nak", {12, 20, 22, 24, 25, 26, 29, 30, 33, 44, 48}},
            {u"anak", {17, 36, 38}},
            {u"nek", {1, 2, 3, 5, 7, 8, 10, 11, 13, 18, 19, 23, 31, 41}},
            {u"enek", {16, 28, 40}},
            {u"ják", {4, 9, 21, 32, 42}},
            {u"szák", {35, 37}},
            {u"ik", {0, 6, 14, 15, 27, 34, 39, 43, 45, 46, 47, 49}},
        },
    };
    return tables;
}

// Guards the index p - 1: person 0 has no table and would reach before the first one.
bool validPerson(int person)
{
    return person >= secondSingular && person <= thirdPlural;
}

bool validItem(int itemno)
{
    return itemno >= 0 && itemno < static_cast<int>(ex3Cells);
}

} // namespace

const std::vector<EndingRow>& endingTable(int person)
{
    // An empty table that outlives the call, so an invalid person yields a valid reference and a
    // search that finds nothing.
    static const std::vector<EndingRow> none;
    return validPerson(person) ? endingTables()[person - 1] : none;
}

// An empty result means no row lists the item. That differs from a found ending that is blank, as
// for item 2 in person 2, where the bare stem is the answer.
std::optional<QString> endingFor(int person, int itemno)
{
    for (const EndingRow& row : endingTable(person)) {
        if (std::find(row.items.begin(), row.items.end(), itemno) != row.items.end())
            return row.ending.toString();
    }
    return std::nullopt;
}

// The stem must fit the ending from the tables: item 35 in person 2 gives "is" + "sza" = "issza",
// in person 1 "isz" + "od" = "iszod". Items without a case keep the text of their cell.
QString stemFor(int itemno, int person, const QString& cell)
{
    // The definite forms of 35 and 37 double the s of the ending ("issza", "játssza"), so their
    // stem loses its z outside the second person singular; 39 and 47 do so in person 3 only.
    switch (itemno) {
    case 1:
        return QStringLiteral("esz");
    case 33:
        return QStringLiteral("isz");
    case 38:
        return QStringLiteral("játsz");
    case 35:
        return person == secondSingular ? QStringLiteral("isz") : QStringLiteral("is");
    case 37:
        return person == secondSingular ? QStringLiteral("játsz") : QStringLiteral("játs");
    case 39:
        return person == firstPlural ? QStringLiteral("tes") : cell;
    case 47:
        return person == firstPlural ? QStringLiteral("vis") : cell;
    default:
        return cell;
    }
}

// Works in place: the caller's ending and the item's cell in the bank are both overwritten. An
// invalid person or item changes neither.
void alak(int itemno, int person, QString& ending, Ex3Bank& ex3verbs)
{
    if (!validPerson(person) || !validItem(itemno))
        return;
    // A blank ending is assigned too, so the one left from an earlier item does not linger.
    if (const auto found = endingFor(person, itemno))
        ending = *found;
    QString& cell = ex3verbs[static_cast<std::size_t>(itemno)];
    // An empty cell stays empty; otherwise the fixed stems, such as "esz" for item 1, would fill
    // it again.
    if (!cell.isEmpty())
        cell = stemFor(itemno, person, cell);
}

// Stem and ending are joined only after alak has updated both: item 39 in person 3 gives "tes" +
// "szük" = "tesszük". An invalid item returns an empty string before the bank is indexed.
QString plusAnswer(int itemno, int person, QString& ending, Ex3Bank& ex3verbs)
{
    if (!validItem(itemno))
        return {};
    alak(itemno, person, ending, ex3verbs);
    return ex3verbs[static_cast<std::size_t>(itemno)] + ending;
}

// Checking is not read-only: by way of plusAnswer it also updates the ending and the item's cell,
// whether or not the answer matches.
bool control(const QString& answer, int itemno, int person, QString& ending, Ex3Bank& ex3verbs)
{
    // A blank expected form (no item, or a done one) is never matched, not even by a blank box.
    const QString expected = plusAnswer(itemno, person, ending, ex3verbs);
    return !expected.isEmpty() && common::sameAnswer(answer, expected);
}

// Replaces one half of the question for items 3, 6 and 7 and leaves the others alone. The space at
// the inner edge of each text separates it from the verb.
void plusReword(int itemno, Ex3Bank& ex3starts, Ex3Bank& ex3ends)
{
    switch (itemno) {
    case 6:
        ex3starts[6] = QStringLiteral("Melyik gyümölcsöt ");
        break;
    case 7:
        ex3starts[7] = QStringLiteral("Milyen bort ");
        break;
    case 3:
        ex3ends[3] = QStringLiteral(" a kávéba?");
        break;
    default:
        break;
    }
}

} // namespace ex234
