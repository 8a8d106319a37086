// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex5/run.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ex5;

class TestEx5Run : public QObject
{
    Q_OBJECT

private slots:
    void gapIndexOfSelector_data();
    void gapIndexOfSelector();
    void dodo_data();
    void dodo();
    void sp_data();
    void sp();
    void spAsTheRepeatedSearch();
    void spOnLongText();
    void keysFollowThePickedPerson();
    void startResetsTheCount();
    void gapStates();
    void wholeRun_data();
    void wholeRun();
    void personTexts();
};

void TestEx5Run::gapIndexOfSelector_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("gap");
    QTest::newRow("exercise number left by tevu2") << 3 << 3;
    QTest::newRow("first gap") << 0 << 0;
    QTest::newRow("last gap") << 15 << 15;
    QTest::newRow("past the last gap") << 16 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("far out") << 32767 << 0;
}

void TestEx5Run::gapIndexOfSelector()
{
    QFETCH(int, selector);
    QFETCH(int, gap);
    QCOMPARE(gapIndex(selector), gap);
}

void TestEx5Run::dodo_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("closed");
    QTest::addColumn<int>("next"); // -1: no open gap
    QTest::newRow("the next one") << 0 << QList<int>{0} << 1;
    QTest::newRow("skips closed gaps") << 2 << QList<int>{2, 3, 4, 7} << 5;
    QTest::newRow("wraps from the last gap") << 15 << QList<int>{15} << 0;
    QTest::newRow("wraps past closed gaps at the start") << 14 << QList<int>{14, 15, 0, 1} << 2;
    QTest::newRow("the current gap is looked at last")
        << 6 << QList<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 6;
    QTest::newRow("a full pass without an open gap")
        << 9 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << -1;
    QTest::newRow("selector out of range counts as gap 0") << 200 << QList<int>{0} << 1;
}

void TestEx5Run::dodo()
{
    QFETCH(int, current);
    QFETCH(QList<int>, closed);
    QFETCH(int, next);
    int asked = 0;
    const auto found = ex5::dodo(current, [&](int gap) {
        ++asked;
        return closed.contains(gap);
    });
    QCOMPARE(found.value_or(-1), next);
    QVERIFY(asked <= gapCount);
}

void TestEx5Run::sp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("result");
    QTest::newRow("two spaces") << "isz  nak"
                                << "  "
                                << "isz nak";
    QTest::newRow("a long run") << "a     b  c"
                                << "  "
                                << "a b c";
    QTest::newRow("spaces alone") << "    "
                                  << "  "
                                  << " ";
    QTest::newRow("nothing to do") << "ják"
                                   << "  "
                                   << "ják";
    QTest::newRow("one space would loop for ever") << "a b"
                                                   << " "
                                                   << "a b";
    QTest::newRow("empty pattern") << "a"
                                   << ""
                                   << "a";
}

void TestEx5Run::sp()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, result);
    QCOMPARE(ex5::sp(text, what), result);
}

// sp gives what replacing the first place of `what`, again and again, gives: on every short text
// of a few letters, for patterns that overlap themselves and the space they leave.
void TestEx5Run::spAsTheRepeatedSearch()
{
    const auto repeated = [](QString text, const QString& what) {
        for (qsizetype at = text.indexOf(what); at >= 0; at = text.indexOf(what))
            text.replace(at, what.size(), u' ');
        return text;
    };
    QRandomGenerator random(12);
    const QString letters = u"ab "_s;
    for (const QString& what : {u"  "_s, u"   "_s, u"a "_s, u" a"_s, u"aa"_s, u"a a"_s, u"ab"_s, u"b"_s, u"aba"_s}) {
        for (int round = 0; round < 3000; ++round) {
            QString text;
            for (int i = int(random.bounded(14)); i > 0; --i)
                text += letters.at(random.bounded(int(letters.size())));
            QCOMPARE(ex5::sp(text, what), repeated(text, what));
        }
    }
}

// Squeezing a pasted megabyte gives what the repeated search gives, and gives it at once (the
// repeated search itself takes minutes over it).
void TestEx5Run::spOnLongText()
{
    const QString text = u"a  "_s.repeated(1'000'000 / 3);
    QCOMPARE(ex5::sp(text, u"  "_s), u"a "_s.repeated(1'000'000 / 3));
    QCOMPARE(ex5::sp(text, u"a "_s), QString(1'000'000 / 3 * 2, u' '));
    QCOMPARE(ex5::sp(u"a"_s.repeated(500'000) + u" "_s, u"a "_s), u" "_s);
}

// The checks follow the person picked at once, without a Start; a text that names no person
// leaves the person and its keys alone.
void TestEx5Run::keysFollowThePickedPerson()
{
    Tevu5Run run;
    run.start();
    QCOMPARE(run.storyperson(), 0);
    QCOMPARE(run.gapkey(0), u"ják"_s);
    QVERIFY(run.isRight(8, u"   "_s));

    QVERIFY(run.pickPerson(u"mi"_s));
    QCOMPARE(run.storyperson(), 1);
    QVERIFY(run.isRight(0, u" juk "_s));
    QVERIFY(!run.isRight(0, u"ják"_s));
    QVERIFY(!run.isRight(8, QString()));

    QVERIFY(!run.pickPerson(u"Ti"_s));
    QVERIFY(!run.pickPerson(u"mi "_s));
    QCOMPARE(run.storyperson(), 1);

    QVERIFY(run.pickPerson(u"ti"_s));
    QCOMPARE(run.gapkey(14), u"ed"_s);
    QVERIFY(!run.isRight(14, u"Ed"_s));
    // Start refills the starting texts and Miklósék's keys; the person stays.
    run.start();
    QCOMPARE(run.storyperson(), 2);
    QCOMPARE(run.gapkey(15), u"sz"_s);
    QCOMPARE(run.gapstart(12), u"eszik"_s);
}

void TestEx5Run::startResetsTheCount()
{
    Tevu5Run run;
    run.start();
    for (int i = 1; i < gapCount; ++i) {
        run.enterGap(i - 1);
        QVERIFY(!run.gapright());
    }
    QCOMPARE(run.gapsdone(), 15);
    run.enterGap(15);
    QVERIFY(run.gapright());
    run.start();
    QCOMPARE(run.gapsdone(), 0);
}

// The gaps wait until the first Start; only an open gap can be answered, and only once.
void TestEx5Run::gapStates()
{
    Tevu5Run run(9); // what the last window left in selector
    QCOMPARE(run.curgap(), 9);
    QCOMPARE(Tevu5Run(20).curgap(), 0);
    for (int i = 0; i < gapCount; ++i)
        QCOMPARE(run.state(i), GapState::Waiting);
    QVERIFY(!run.nextOpenGap());
    QVERIFY(!run.gapright());
    QCOMPARE(run.gapsdone(), 0);

    run.start();
    for (int i = 0; i < gapCount; ++i)
        QCOMPARE(run.state(i), GapState::Open);
    run.enterGap(4);
    QVERIFY(!run.gapright());
    QCOMPARE(run.state(4), GapState::Closed);
    QVERIFY(!run.gapright()); // a closed gap counts once
    QCOMPARE(run.gapsdone(), 1);
    QCOMPARE(run.nextOpenGap(), std::optional<int>(5));
    // A gap index out of range is gap 0, as the selector is.
    run.enterGap(-3);
    QCOMPARE(run.curgap(), 0);
}

void TestEx5Run::wholeRun_data()
{
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("firstGap");
    QTest::newRow("Miklósék from gap 0") << 0 << 0;
    QTest::newRow("mi from gap 15") << 1 << 15;
    QTest::newRow("ti from gap 7") << 2 << 7;
}

// A whole run as the window goes through it: each right answer closes the current gap and the
// focus moves on to the next open one, wrapping round, until all sixteen are done; a wrong answer
// changes nothing. Restart opens every gap again.
void TestEx5Run::wholeRun()
{
    QFETCH(int, person);
    QFETCH(int, firstGap);
    Tevu5Run run;
    QVERIFY(run.pickPerson(QString::fromUtf8(personName(person))));
    run.start();
    run.enterGap(firstGap);
    QList<int> order;
    for (int step = 0; step < gapCount; ++step) {
        const int gap = run.curgap();
        QVERIFY(run.isOpen(gap));
        QVERIFY(!run.isRight(gap, run.gapkey(gap) + u"x"_s));
        QCOMPARE(run.gapsdone(), step);
        QVERIFY(run.isRight(gap, u" "_s + run.gapkey(gap) + u" "_s));
        order.append(gap);
        QCOMPARE(run.gapright(), step == gapCount - 1);
        if (const std::optional<int> next = run.nextOpenGap())
            run.enterGap(*next);
    }
    QCOMPARE(run.gapsdone(), gapCount);
    QVERIFY(!run.nextOpenGap());
    for (int i = 0; i < gapCount; ++i) {
        QCOMPARE(run.state(i), GapState::Closed);
        QCOMPARE(order[i], (firstGap + i) % gapCount);
    }
    run.start();
    QCOMPARE(run.gapsdone(), 0);
    QCOMPARE(run.storyperson(), person);
    for (int i = 0; i < gapCount; ++i)
        QVERIFY(run.isOpen(i));
}

void TestEx5Run::personTexts()
{
    // Written as they stand: no ". " before "Miklós kér", "kétszéz", no line break.
    QCOMPARE(personText(0, 16), u"Miklós kér"_s);
    QCOMPARE(personText(0, 17), u"a számlát. Fizet, és majdnem kétszéz forint borravalót ad"_s);
    QCOMPARE(personText(1, 8), u"minket. Leül"_s);
    QCOMPARE(personText(2, 10), u"az étlapot. Te halászlét kér"_s);
    QCOMPARE(personText(2, 0), u"(Ti) meghív"_s);
    // The pieces that keep their text in every story, and no person beyond the three.
    QCOMPARE(personText(1, 2), QString());
    QCOMPARE(personText(3, 0), QString());
    QCOMPARE(personText(-1, 0), QString());
}

QTEST_APPLESS_MAIN(TestEx5Run)
#include "tst_ex5run.moc"
