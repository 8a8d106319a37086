// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex6/run.h"

#include <QTest>

using ex6::GapRun;

// Checks the gap-filling run of exercise 6, from the keys to restart. A gap is entered, its text
// judged with isRight, and then gapright closes it and counts it; once gapright reports that all
// are done, finish ends the run and start opens the gaps again. The run does not own its change
// flag: it works on an int that the caller passes by reference, so each test declares that int
// before the run and can look at it directly.
class TestEx6Run : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void judging_data();
    void judging();
    void nothingCountsOutsideARun();
    void eachChangeIsJudgedOnce();
    void wholeRunAndRestart();
    void wrapGoesToLowestOpenGap();
};

// Fills every gap in order but the ones listed, each with its key.
static void answerAllBut(GapRun& run, std::initializer_list<int> open)
{
    for (int gap = 0; gap < ex6::gapCount; ++gap) {
        if (std::find(open.begin(), open.end(), gap) != open.end())
            continue;
        // Entering comes first because isRight and gapright take no gap number and work on the
        // current gap. A failed check returns from this helper only, not from the test that called
        // it.
        QVERIFY(run.enterGap(gap));
        QVERIFY(run.isRight(run.key(gap)));
        run.gapright();
    }
}

void TestEx6Run::keys_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("preset");
    // Each row holds the key and the text the gap starts with. A preset is a bare noun whose key
    // is the whole inflected form, such as rizs and rizzsel, not just an ending.
    const char* const rows[][2] = {
        {"ok", ""},
        {"nek", ""},
        {"nek", ""},
        {"nak", ""},
        {"sonkával", "sonka"},
        {"tal", ""},
        {"kolbásszal", "kolbász"},
        {"t", ""},
        {"teát", "tea"},
        {"et", ""},
        {"t", ""},
        {"nek", ""},
        {"val", ""},
        {"rizzsel", "rizs"},
        {"kel", ""},
        {"t", ""},
        {"öt", ""},
        {"nak", ""},
        {"ik", ""},
        {"be", ""},
        {"ik", ""},
    };
    // On a mismatch this returns before a row is added, so the loop below cannot read past the
    // table.
    QCOMPARE(int(std::size(rows)), ex6::gapCount);
    for (int gap = 0; gap < ex6::gapCount; ++gap)
        QTest::addRow("gap %d", gap) << gap << QString::fromUtf8(rows[gap][0]) << QString::fromUtf8(rows[gap][1]);
}

void TestEx6Run::keys()
{
    QFETCH(int, gap);
    QFETCH(QString, key);
    QFETCH(QString, preset);
    ex6::GapKeys gapkeys;
    ex6::fillgapkeys(gapkeys);
    QCOMPARE(gapkeys[size_t(gap)], key);
    QCOMPARE(ex6::presetText(gap), preset);
    int answerchanged = 0;
    // The keys can be read without a start; the int is there only because the constructor needs
    // something to refer to.
    QCOMPARE(GapRun(answerchanged).key(gap), key);
}

void TestEx6Run::judging_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    QTest::newRow("the key") << 0 << "ok" << true;
    QTest::newRow("spaces around it") << 0 << "  ok " << true;
    QTest::newRow("capital first letter") << 0 << "Ok" << false;
    QTest::newRow("inner space") << 0 << "o k" << false;
    QTest::newRow("empty") << 0 << "" << false;
    // Spaces around the text are forgiven, but a line break is not.
    QTest::newRow("line break after it") << 0 << "ok\n" << false;
    QTest::newRow("preset left as it was") << 4 << "sonka" << false;
    QTest::newRow("ending without the long vowel") << 4 << "sonkaval" << false;
    QTest::newRow("noun in its form") << 4 << QString::fromUtf8("sonkával") << true;
    // The letter o with U+0308 is ö in two code points and has to match the single-letter key
    // "öt".
    QTest::newRow("decomposed accent") << 16 << QString::fromUtf8("o\u0308t") << true;
    QTest::newRow("another gap's key") << 1 << "nak" << false;
}

void TestEx6Run::judging()
{
    QFETCH(int, gap);
    QFETCH(QString, text);
    QFETCH(bool, right);
    int answerchanged = 0;
    GapRun run(answerchanged);
    run.start();
    QVERIFY(run.enterGap(gap));
    QCOMPARE(run.isRight(text), right);
}

void TestEx6Run::nothingCountsOutsideARun()
{
    // A flag left set by an earlier visit of the window.
    int answerchanged = 1;
    // Building a run leaves the flag as it finds it. Outside a run takeChange neither reports nor
    // clears it, and noteChange does not set it.
    GapRun run(answerchanged);
    QVERIFY(!run.running() && !run.isRestart());
    QVERIFY(!run.enterGap(5));
    QCOMPARE(run.curgap(), 0);
    QVERIFY(!run.takeChange());
    QCOMPARE(answerchanged, 1);
    answerchanged = 0;
    run.noteChange();
    QCOMPARE(answerchanged, 0);

    run.start();
    QVERIFY(!run.enterGap(-1));
    // The gaps count from 0, so gapCount, 21, is the first index past the end. A refused index
    // leaves the current gap where it was.
    QVERIFY(!run.enterGap(ex6::gapCount));
    QCOMPARE(run.curgap(), 0);
    QVERIFY(run.key(ex6::gapCount).isEmpty());
    QVERIFY(!run.isOpen(-1));
}

void TestEx6Run::eachChangeIsJudgedOnce()
{
    int answerchanged = 1;
    GapRun run(answerchanged);
    run.start();
    // start drops a change left from before, so old typing is not judged in the new run.
    QCOMPARE(answerchanged, 0);
    QVERIFY(!run.takeChange());
    run.noteChange();
    // The flag is not a counter: two notes before a take are reported as one change.
    run.noteChange();
    QVERIFY(run.takeChange());
    QCOMPARE(answerchanged, 0);
    QVERIFY(!run.takeChange());
}

void TestEx6Run::wholeRunAndRestart()
{
    int answerchanged = 0;
    GapRun run(answerchanged);
    run.start();
    answerAllBut(run, {7});
    // All 21 gaps but number 7 are done.
    QCOMPARE(run.gapsdone(), 20);
    QVERIFY(!run.complete());
    QVERIFY(!run.isOpen(3) && run.isOpen(7));

    QVERIFY(run.enterGap(7));
    QVERIFY(run.gapright());
    QCOMPARE(run.gapsdone(), 21);
    // A gap already done does not count twice.
    QVERIFY(run.gapright());
    QCOMPARE(run.gapsdone(), 21);
    run.finish();
    QVERIFY(!run.running());
    QVERIFY(run.isRestart());
    // finish also puts the current gap back to 0 and leaves no gap to answer until the next start.
    QCOMPARE(run.curgap(), 0);
    QVERIFY(!run.isOpen(0));

    run.start();
    QVERIFY(run.running());
    QCOMPARE(run.gapsdone(), 0);
    for (int gap = 0; gap < ex6::gapCount; ++gap)
        QVERIFY(run.isOpen(gap));
    QCOMPARE(run.wrapTarget(), std::optional<int>(0));
}

void TestEx6Run::wrapGoesToLowestOpenGap()
{
    int answerchanged = 0;
    GapRun run(answerchanged);
    QCOMPARE(run.wrapTarget(), std::optional<int>(0));
    run.start();
    answerAllBut(run, {3, 7, 20});
    // The helper entered gap 19 last, so the next open gap going forward would be 20. The target
    // is still 3, because the search begins at the lowest gap and not at the current one.
    QCOMPARE(run.wrapTarget(), std::optional<int>(3));
    run.enterGap(20);
    run.gapright();
    run.enterGap(3);
    run.gapright();
    QCOMPARE(run.wrapTarget(), std::optional<int>(7));
    run.enterGap(7);
    run.gapright();
    QCOMPARE(run.wrapTarget(), std::nullopt);
    run.finish();
    // Ending the run does not reopen the gaps; only start does, so there is still no target,
    // unlike before the first start.
    QCOMPARE(run.wrapTarget(), std::nullopt);
}

QTEST_APPLESS_MAIN(TestEx6Run)
#include "tst_ex6run.moc"
