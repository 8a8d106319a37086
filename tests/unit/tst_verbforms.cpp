// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex234/banks.h"
#include "exercises/ex234/verbforms.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace ex234;

// Tests the verb drill of ex234: the ending tables, the forms built for persons 1 to 5, the check
// of a typed answer and the rewording of questions. Most tests fill a bank with haromiglista, then
// let plusAnswer, alak or ex234::control work on that bank and on an ending string that alak
// writes to. The slots ending in _data feed their rows to the slot of the same name, which runs
// once per row. Banks are local to each test, so no slot depends on another having run.
class TestVerbforms : public QObject
{
    Q_OBJECT

private slots:
    void everyItemStandsInOneRowOfEachTable();
    void plusAnswers_data();
    void plusAnswers();
    void baseKeysMatchTheirPerson();
    void control_data();
    void control();
    void personOutsideTheCodesChangesNothing();
    void doneItemIsNotWritten();
    void plusRewording();
};

void TestVerbforms::everyItemStandsInOneRowOfEachTable()
{
    for (int person = 1; person <= 5; ++person) {
        // A tally per item for this person, starting at zero. The range check below has to come
        // before the increment, because an item number outside the bank would index past the end
        // of the list.
        QList<int> rowsOf(static_cast<int>(ex3Cells), 0);
        for (const EndingRow& row : endingTable(person)) {
            for (int item : row.items) {
                QVERIFY2(item >= 0 && item < static_cast<int>(ex3Cells), qPrintable(u"person %1"_s.arg(person)));
                ++rowsOf[item];
            }
        }
        // A tally of 0 means the person has no ending for that item, and 2 means that two rows
        // claim it; either fails with the person, item and count in the message.
        for (int item = 0; item < static_cast<int>(ex3Cells); ++item)
            QVERIFY2(rowsOf[item] == 1,
                     qPrintable(u"person %1, item %2 is in %3 rows"_s.arg(person).arg(item).arg(rowsOf[item])));
    }
    // The neighbours of the valid range 1 to 5 give an empty table, so a loop over the rows simply
    // does nothing.
    QVERIFY(endingTable(0).empty());
    QVERIFY(endingTable(6).empty());
}

void TestVerbforms::plusAnswers_data()
{
    // The column names and types have to match the QFETCH lines of plusAnswers, or the fetch fails
    // at run time.
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("forms"); // persons 1 to 5

    QTest::newRow("35 iszik, definite") << 35
                                        << QStringList{u"iszod"_s, u"issza"_s, u"isszuk"_s, u"isszátok"_s, u"isszák"_s};
    QTest::newRow("33 iszik, indefinite")
        << 33 << QStringList{u"iszol"_s, u"iszik"_s, u"iszunk"_s, u"isztok"_s, u"isznak"_s};
    QTest::newRow("37 játszik, definite")
        << 37 << QStringList{u"játszod"_s, u"játssza"_s, u"játsszuk"_s, u"játsszátok"_s, u"játsszák"_s};
    QTest::newRow("38 játszik, indefinite")
        << 38 << QStringList{u"játszol"_s, u"játszik"_s, u"játszunk"_s, u"játszotok"_s, u"játszanak"_s};
    QTest::newRow("1 eszik") << 1 << QStringList{u"eszel"_s, u"eszik"_s, u"eszünk"_s, u"esztek"_s, u"esznek"_s};
    QTest::newRow("39 tesz, definite") << 39
                                       << QStringList{u"teszed"_s, u"teszi"_s, u"tesszük"_s, u"teszitek"_s,
                                                      u"teszik"_s};
    QTest::newRow("47 visz, definite") << 47
                                       << QStringList{u"viszed"_s, u"viszi"_s, u"visszük"_s, u"viszitek"_s,
                                                      u"viszik"_s};
    QTest::newRow("23 visz, indefinite") << 23
                                         << QStringList{u"viszel"_s, u"visz"_s, u"viszünk"_s, u"visztek"_s,
                                                        u"visznek"_s};
    QTest::newRow("0 kér, definite") << 0 << QStringList{u"kéred"_s, u"kéri"_s, u"kérjük"_s, u"kéritek"_s, u"kérik"_s};
    QTest::newRow("2 kér, indefinite") << 2 << QStringList{u"kérsz"_s, u"kér"_s, u"kérünk"_s, u"kértek"_s, u"kérnek"_s};
    QTest::newRow("16 készít") << 16
                               << QStringList{u"készítesz"_s, u"készít"_s, u"készítünk"_s, u"készítetek"_s,
                                              u"készítenek"_s};
    QTest::newRow("28 tölt") << 28 << QStringList{u"töltesz"_s, u"tölt"_s, u"töltünk"_s, u"töltötök"_s, u"töltenek"_s};
    QTest::newRow("8 süt, indefinite") << 8 << QStringList{u"sütsz"_s, u"süt"_s, u"sütünk"_s, u"süttök"_s, u"sütnek"_s};
    QTest::newRow("34 süt, definite") << 34
                                      << QStringList{u"sütöd"_s, u"süti"_s, u"sütjük"_s, u"sütitek"_s, u"sütik"_s};
    QTest::newRow("43 főz, definite") << 43
                                      << QStringList{u"főzöd"_s, u"főzi"_s, u"főzzük"_s, u"főzitek"_s, u"főzik"_s};
    QTest::newRow("46 keres, definite") << 46
                                        << QStringList{u"keresed"_s, u"keresi"_s, u"keressük"_s, u"keresitek"_s,
                                                       u"keresik"_s};
}

// Each person starts from freshly filled banks, as a Plus item does when it is drawn; asking
// twice (a Solution, then the check) must give the same form, since the stem stays in the cell.
void TestVerbforms::plusAnswers()
{
    QFETCH(int, item);
    QFETCH(QStringList, forms);
    for (int person = 1; person <= 5; ++person) {
        Ex3Bank verbs;
        haromiglista(verbs);
        QString ending;
        // Persons count from 1 and the list from 0: for item 35, person 3 reads forms.at(2),
        // "isszuk".
        const QString expected = forms.at(person - 1);
        QCOMPARE(plusAnswer(item, person, ending, verbs), expected);
        QCOMPARE(plusAnswer(item, person, ending, verbs), expected);
        // The check must accept the full form with the bank and ending as two plusAnswer calls
        // left them. The namespace is spelled out because the slot named control hides the
        // function inside this class.
        QVERIFY(ex234::control(expected, item, person, ending, verbs));
    }
}

// The key of each base item is the Plus form in the person its picture shows.
void TestVerbforms::baseKeysMatchTheirPerson()
{
    // Indexed by item, so it needs at least ex3KeyedItems entries. Item 0 has person 2, whose key
    // is "kéri"; item 8 has person 1, whose key is "sütsz".
    const int persons[] = {2, 4, 1, 1, 3, 1, 4, 5, 1, 4};
    Ex3Bank keys;
    haromklista(keys);
    for (int item = 0; item < static_cast<int>(ex3KeyedItems); ++item) {
        Ex3Bank verbs;
        haromiglista(verbs);
        QString ending;
        QCOMPARE(plusAnswer(item, persons[item], ending, verbs), keys[item]);
    }
}

void TestVerbforms::control_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");

    QTest::newRow("spaces around are ignored") << 0 << 2 << u"  kéri "_s << true;
    QTest::newRow("capital letter") << 0 << 2 << u"Kéri"_s << false;
    QTest::newRow("space inside") << 0 << 2 << u"ké ri"_s << false;
    // Person 2 of item 2 is "kér", the bare stem, so the untouched word is already the right
    // answer.
    QTest::newRow("dictionary form left in the box, no ending") << 2 << 2 << u"kér"_s << true;
    // An empty ending does not make an empty answer right: the whole form is compared, not just
    // what follows the stem.
    QTest::newRow("empty box where the ending is empty") << 2 << 2 << u""_s << false;
    QTest::newRow("stem without the doubled s") << 35 << 2 << u"isza"_s << false;
    // An o followed by the combining double acute U+030B must count as the single letter ő, since
    // some input methods deliver accents that way.
    QTest::newRow("decomposed accent") << 43 << 1 << u"fo\u030bzöd"_s << true;
}

void TestVerbforms::control()
{
    QFETCH(int, item);
    QFETCH(int, person);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    Ex3Bank verbs;
    haromiglista(verbs);
    QString ending;
    QCOMPARE(ex234::control(answer, item, person, ending, verbs), right);
}

void TestVerbforms::personOutsideTheCodesChangesNothing()
{
    Ex3Bank verbs;
    haromiglista(verbs);
    // A marker that differs from the empty string, so that even clearing the ending would show up
    // as a change.
    QString ending = u"tok"_s;
    // Both neighbours of the range 1 to 5, and a negative number.
    for (int person : {0, 6, -1}) {
        alak(35, person, ending, verbs);
        QCOMPARE(ending, u"tok"_s);
        QCOMPARE(verbs[35], u"iszik"_s);
    }
}

void TestVerbforms::doneItemIsNotWritten()
{
    Ex3Bank verbs;
    haromiglista(verbs);
    // An empty cell is how the bank marks an item as done.
    verbs[1].clear();
    QString ending;
    alak(1, 3, ending, verbs);
    // The ending is still worked out for a done item ("eszünk" ends in "ünk"), but the stem must
    // not be written back, or the item would count as open again.
    QCOMPARE(ending, u"ünk"_s);
    QVERIFY(verbs[1].isEmpty());
}

void TestVerbforms::plusRewording()
{
    Ex3Bank starts;
    Ex3Bank ends;
    haromalista(starts);
    haromblista(ends);
    // Copies from before the rewording, against which the loop below finds any cell changed by
    // mistake.
    const Ex3Bank startsBefore = starts;
    const Ex3Bank endsBefore = ends;

    plusReword(6, starts, ends);
    plusReword(7, starts, ends);
    plusReword(3, starts, ends);
    // Item 0 has no rewording, so the loop expects both its halves unchanged.
    plusReword(0, starts, ends);
    QCOMPARE(starts[6], u"Melyik gyümölcsöt "_s);
    QCOMPARE(starts[7], u"Milyen bort "_s);
    QCOMPARE(ends[3], u" a kávéba?"_s);
    // Each half is skipped only where it was reworded: for item 6 the start is passed over but the
    // end is still compared.
    for (std::size_t i = 0; i < ex3Cells; ++i) {
        if (i != 6 && i != 7)
            QCOMPARE(starts[i], startsBefore[i]);
        if (i != 3)
            QCOMPARE(ends[i], endsBefore[i]);
    }

    // Filling the banks again must bring back the first wording, so that a reworded question does
    // not last into the next round.
    haromalista(starts);
    haromblista(ends);
    QCOMPARE(starts[6], u"Ti melyik gyümölcsöt "_s);
    QCOMPARE(starts[7], u"Önök milyen bort "_s);
    QCOMPARE(ends[3], u" a kávédba?"_s);
}

QTEST_APPLESS_MAIN(TestVerbforms)
#include "tst_verbforms.moc"
