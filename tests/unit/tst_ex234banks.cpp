// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex234/banks.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ex234;

// Checks the text banks of exercises 2, 3 and 4 against known cells and against rules of form, so
// that a shifted, lost or garbled item is noticed. Each bank is an array that a filler function
// writes in place, so a filler has to run before its cells are read. Equal indexes in the banks of
// one exercise belong to the same item, which is why the tests read them side by side or join them
// into a sentence.
class TestEx234Banks : public QObject
{
    Q_OBJECT

private slots:
    void cellsAtTheEdges();
    void sentenceKeys();
    void ex3Pieces();
    void fillersRestoreEveryCell();
};

// The first and last cells of each bank, and the odd spellings, show that no item has slipped.
void TestEx234Banks::cellsAtTheEdges()
{
    Ex2Bank questions, keys, words;
    kerdlista(questions);
    kulcslista(keys);
    felel(words);
    QCOMPARE(questions[0], u"Ti mivel utaztok Szegedre?"_s);
    QCOMPARE(words[0], u"vonattal"_s);
    QCOMPARE(keys[0], u"Vonattal utazunk."_s);
    QCOMPARE(questions[13], u"Kivel tárgyal a szerkesző?"_s);
    QCOMPARE(words[5], u"Péter, Viktor"_s);
    QCOMPARE(keys[5], u"Péterrel és Viktorral bérel."_s);
    QCOMPARE(questions[21], u"Kivel sétál Éva?"_s);
    QCOMPARE(words[21], u"barátai"_s);
    QCOMPARE(keys[21], u"A barátaival sétál."_s);

    Ex3Bank starts, ends, verbs, ex3keys;
    haromalista(starts);
    haromblista(ends);
    haromiglista(verbs);
    haromklista(ex3keys);
    // The pieces are joined with nothing between them: the start brings its own closing space, and
    // the end is "?" or begins with a space.
    QCOMPARE(starts[0] + ex3keys[0] + ends[0], u"Melyik süteményt kéri?"_s);
    QCOMPARE(starts[3] + ex3keys[3] + ends[3], u"Mennyi cukrot teszel a kávédba?"_s);
    QCOMPARE(starts[9] + ex3keys[9] + ends[9], u"Melyik éttermet ajánljátok?"_s);
    QCOMPARE(starts[20], u"Milyen künyveket "_s);
    QCOMPARE(starts[49] + verbs[49] + ends[49], u"Melyik vendéget vezet az asztalhoz?"_s);
    // These cells are empty because a new bank holds empty strings, not because haromklista clears
    // them.
    for (std::size_t i = ex3KeyedItems; i < ex3Cells; ++i)
        QVERIFY(ex3keys[i].isEmpty());

    Ex4Bank subjects, ex4verbs, sentences, ex4keys;
    kilista(subjects);
    kerd4lista(ex4verbs);
    mondatlista(sentences);
    kulcs4lista(ex4keys);
    QCOMPARE(subjects[0], u"Éva"_s);
    QCOMPARE(ex4verbs[0], u"mond"_s);
    QCOMPARE(sentences[0], u"Én nem ehetek süteményt."_s);
    QCOMPARE(ex4keys[0], u"Éva azt mondja, hogy ő nem ehet süteményt."_s);
    QCOMPARE(subjects[18], u"sógornőm"_s);
    QCOMPARE(ex4verbs[18], u"ír"_s);
    QCOMPARE(sentences[18], u"Új autót akarunk venni."_s);
    QCOMPARE(ex4keys[18], u"A sógornőm azt írja, hogy új autót akarnak venni."_s);
    QCOMPARE(ex4keys[17], u"Az újságíró azt kérdezi, hogy ki a kedvenc színészem."_s);
}

// A sentence key survives the tidy-up unchanged: a capital first letter, single spaces and a
// final full stop; reported speech has its one comma before "hogy".
void TestEx234Banks::sentenceKeys()
{
    Ex2Bank ex2keys;
    kulcslista(ex2keys);
    Ex4Bank ex4keys;
    kulcs4lista(ex4keys);
    QStringList keys(ex2keys.begin(), ex2keys.end());
    keys += QStringList(ex4keys.begin(), ex4keys.end());
    for (const QString& key : std::as_const(keys)) {
        // at(0) needs a key that is not empty; QString asserts on the index in debug builds.
        QVERIFY2(key.at(0).isUpper(), qPrintable(key));
        QVERIFY2(key.endsWith(u'.') && !key.endsWith(u" ."_s), qPrintable(key));
        QVERIFY2(!key.contains(u"  "_s) && key.trimmed() == key, qPrintable(key));
    }
    for (const QString& key : ex4keys) {
        // One comma in all, together with the next check, means that the comma is the one before
        // hogy.
        QCOMPARE(key.count(u','), 1);
        QVERIFY2(key.contains(u", hogy "_s), qPrintable(key));
    }
}

void TestEx234Banks::ex3Pieces()
{
    Ex3Bank starts, ends, verbs;
    haromalista(starts);
    haromblista(ends);
    haromiglista(verbs);
    // Accepts "?" alone, or one space, a visible character and anything up to a final "?", as in "
    // az asztalhoz?". Two leading spaces fail.
    const QRegularExpression ending(u"^(\\?| \\S.*\\?)$"_s);
    QSet<QString> items;
    for (std::size_t i = 0; i < ex3Cells; ++i) {
        QVERIFY2(starts[i].endsWith(u' ') && !starts[i].endsWith(u"  "_s), qPrintable(starts[i]));
        QVERIFY2(ending.match(ends[i]).hasMatch(), qPrintable(ends[i]));
        QVERIFY(!verbs[i].isEmpty() && !verbs[i].contains(u' '));
        // The bar keeps the pieces apart, so that different splits of the same letters stay
        // different. Repeated items merge in the set and make it smaller than ex3Cells.
        items.insert(starts[i] + u'|' + verbs[i] + u'|' + ends[i]);
    }
    QCOMPARE(items.size(), static_cast<qsizetype>(ex3Cells));
}

void TestEx234Banks::fillersRestoreEveryCell()
{
    Ex2Bank fresh, used;
    kerdlista(fresh);
    kerdlista(used);
    for (QString& cell : used)
        cell.clear();
    // Refilling cleared cells shows that the filler writes each one and does not count on what the
    // array held before.
    kerdlista(used);
    QCOMPARE(used, fresh);

    Ex3Bank keys;
    // A marker in every cell tells the written cells from the skipped ones, which empty strings
    // could not do.
    keys.fill(u"x"_s);
    haromklista(keys);
    QCOMPARE(keys[0], u"kéri"_s);
    QCOMPARE(keys[10], u"x"_s); // the base keys only
}

QTEST_APPLESS_MAIN(TestEx234Banks)
#include "tst_ex234banks.moc"
