// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/tidyup.h"
#include "common/values.h"
#include "exercises/ex234/run.h"
#include "support/scriptedrandom.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ex234;
using common::solutionPrefix;
using testsupport::rFor;
using testsupport::ScriptedRandom;

namespace {

ScriptedRandom seeded(unsigned seed)
{
    return ScriptedRandom::seeded(seed);
}

// An optional text as the test compares it.
QString text(const std::optional<QString>& value)
{
    return value.value_or(u"<unset>"_s);
}

// The answer the window would pass for the item on show: the key as typed, or for a Plus item
// of exercise 3 the form Solution names.
QString rightAnswer(Tevu2Run& run)
{
    const auto i = static_cast<std::size_t>(run.itemno());
    switch (run.selector()) {
    case 2:
        return run.ex2keys()[i];
    case 4:
        return run.ex4keys()[i];
    default:
        if (run.plusmode() == 1)
            return text(run.solution()).mid(solutionPrefix.size());
        return run.ex3keys()[i];
    }
}

// The window's tidy-up of Text1 before the check, warnings left out.
QString tidied(const QString& typed)
{
    return common::capitalcheck(common::fullstopcheck(common::squeezespaces(typed)).text).text;
}

const int basePictures[] = {2, 4, 1, 1, 3, 1, 4, 5, 1, 4};

} // namespace

class TestTevu2Run : public QObject
{
    Q_OBJECT

private slots:
    void wholeRun_data();
    void wholeRun();
    void constantSourceCoversTheRun_data();
    void constantSourceCoversTheRun();
    void everyDrawTakesAFreshR();
    void checks_data();
    void checks();
    void wrongAnswersChangeNothing();
    void restart();
    void whatStartShows_data();
    void whatStartShows();
    void captionAndNextAcrossPlusAndSwitch();
    void plusDuringARunAbandonsIt();
    void solution();
    void itemLeftFromAnotherExercise();
};

void TestTevu2Run::wholeRun_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("count");

    QTest::newRow("exercise 2 base") << 2 << false << 8;
    QTest::newRow("exercise 2 Plus") << 2 << true << 22;
    QTest::newRow("exercise 3 base") << 3 << false << 10;
    QTest::newRow("exercise 3 Plus") << 3 << true << 50;
    QTest::newRow("exercise 4 base") << 4 << false << 9;
    QTest::newRow("exercise 4 Plus") << 4 << true << 19;
}

// A run shows each item of its range once, in a random order, shows it as the window must, and
// ends with its own ending once the last one is answered.
void TestTevu2Run::wholeRun()
{
    QFETCH(int, selector);
    QFETCH(bool, plus);
    QFETCH(int, count);

    for (unsigned seed : {1u, 2u, 3u}) {
        Tevu2Run run(seeded(seed), selector);
        if (plus)
            run.plus();
        run.start();
        QVERIFY(run.nextEnabled());
        QCOMPARE(run.itemcount(), count);
        QCOMPARE(run.high(), count - 1);

        QList<int> order;
        QString history;
        for (int step = 0; step < count; ++step) {
            const int item = run.itemno();
            const auto i = static_cast<std::size_t>(item);
            QVERIFY2(item >= 0 && item < count, qPrintable(QString::number(item)));
            QVERIFY2(!order.contains(item), "an item came twice");
            QVERIFY(!run.isDone(item));
            order.append(item);

            const Tevu2Display& shown = run.display();
            if (selector == 2) {
                QCOMPARE(text(shown.sentence), u" "_s);
                QCOMPARE(text(shown.label3), (step == 0 ? u"  "_s : QString()) + run.ex2questions()[i]);
                QCOMPARE(text(shown.label6), u'(' + run.ex2words()[i] + u')');
            } else if (selector == 4) {
                QCOMPARE(text(shown.sentence), u" "_s);
                QCOMPARE(text(shown.label3), u"  "_s + run.ex4sentences()[i]);
                QCOMPARE(text(shown.label6), u'(' + run.ex4verbs()[i] + u')');
                QCOMPARE(text(shown.label7), run.ex4subjects()[i] + u':');
            } else {
                QCOMPARE(text(shown.verb), run.ex3verbs()[i]);
                QCOMPARE(text(shown.questionStart), run.ex3starts()[i]);
                QCOMPARE(text(shown.questionEnd), run.ex3ends()[i]);
                QCOMPARE(run.itemsdone(), step + 1); // draws are counted
                if (plus) {
                    if (item == 3)
                        QCOMPARE(text(shown.questionEnd), u" a kávéba?"_s);
                    if (item == 6)
                        QCOMPARE(text(shown.questionStart), u"Melyik gyümölcsöt "_s);
                    if (item == 7)
                        QCOMPARE(text(shown.questionStart), u"Milyen bort "_s);
                    QVERIFY(run.person() >= 1 && run.person() <= 5);
                    QCOMPARE(shown.picture, int(run.person()));
                } else {
                    QCOMPARE(shown.picture, basePictures[item]);
                }
            }

            const QString answer = rightAnswer(run);
            const QString start = selector == 3 ? run.ex3starts()[i] : QString();
            const QString end = selector == 3 ? run.ex3ends()[i] : QString();
            const NextResult result = run.next(u" "_s + answer);
            history += result.history;
            QCOMPARE(result.history, start + answer + end + u"\r\n"_s);
            QVERIFY(run.isDone(item));
            if (step < count - 1) {
                QCOMPARE(result.outcome, NextOutcome::NextItem);
                if (selector != 3)
                    QCOMPARE(run.itemsdone(), step + 1);
            } else {
                QCOMPARE(result.outcome, selector == 3 ? NextOutcome::Ended : NextOutcome::Accomplished);
            }
        }

        QCOMPARE(QSet<int>(order.begin(), order.end()).size(), count);
        QCOMPARE(history.count(u"\r\n"_s), count);
        QVERIFY(!run.nextEnabled());
        QCOMPARE(run.startCaption(), u"&Restart"_s);
        QCOMPARE(run.itemsdone(), 0);
        QCOMPARE(run.itemcount(), selector == 3 ? count : 0);
        QCOMPARE(run.itemno(), order.last());
        if (selector == 2) {
            // The question of the last item is gone, its word in brackets stays.
            QCOMPARE(text(run.display().label3), QString());
            QCOMPARE(text(run.display().label6), u'(' + run.ex2words()[static_cast<std::size_t>(order.last())] + u')');
        }
        QCOMPARE(run.next(u"x"_s).outcome, NextOutcome::Ignored);
    }
}

void TestTevu2Run::constantSourceCoversTheRun_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<double>("r");

    QTest::newRow("exercise 2 base, r = 0") << 2 << false << 0.0;
    QTest::newRow("exercise 2 Plus, r = 0.5") << 2 << true << 0.5;
    QTest::newRow("exercise 3 base, r = 0.999999") << 3 << false << 0.999999;
    QTest::newRow("exercise 3 Plus, r = 0.3") << 3 << true << 0.3;
    QTest::newRow("exercise 4 base, r = 0.5") << 4 << false << 0.5;
    QTest::newRow("exercise 4 Plus, r = 0") << 4 << true << 0.0;
}

// A source stuck on one value keeps hitting the item done first; the draw still ends and the run
// still shows every item once, going on from the stuck index.
void TestTevu2Run::constantSourceCoversTheRun()
{
    QFETCH(int, selector);
    QFETCH(bool, plus);
    QFETCH(double, r);

    Tevu2Run run([r] { return r; }, selector);
    if (plus)
        run.plus();
    run.start();
    const int count = run.itemcount();
    const int first = common::drawIndex(r, 0, count - 1);
    QList<int> order;
    NextResult result;
    do {
        order.append(run.itemno());
        result = run.next(rightAnswer(run));
    } while (result.outcome == NextOutcome::NextItem);
    QVERIFY(result.outcome == NextOutcome::Accomplished || result.outcome == NextOutcome::Ended);
    QCOMPARE(order.size(), count);
    for (int step = 0; step < count; ++step)
        QCOMPARE(order[step], (first + step) % count);
}

// The item and the person drawn right after it take values of their own, and a draw that hits a
// done item takes a new value for its next try.
void TestTevu2Run::everyDrawTakesAFreshR()
{
    const ScriptedRandom script = ScriptedRandom::thenSeeded(
        {rFor(49, 0, 49), rFor(4, 0, 4), rFor(49, 0, 49), rFor(49, 0, 49), rFor(0, 0, 49), rFor(0, 0, 4)}, 7);
    Tevu2Run run(script, 3);
    run.plus();
    run.start();
    QCOMPARE(run.itemno(), 49);
    QCOMPARE(run.person(), short(5));
    QCOMPARE(script.taken(), 2);

    QCOMPARE(text(run.solution()), u"The correct solution is: vezetik"_s);
    const NextResult result = run.next(u"vezetik"_s);
    QCOMPARE(result.outcome, NextOutcome::NextItem);
    QCOMPARE(result.history, u"Melyik vendéget vezetik az asztalhoz?\r\n"_s);
    QCOMPARE(run.itemno(), 0);
    QCOMPARE(run.person(), short(1));
    QCOMPARE(script.taken(), 6);
    QCOMPARE(run.display().picture, 1);
}

void TestTevu2Run::checks_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tidy");
    QTest::addColumn<bool>("right");

    QTest::newRow("2/0 small letter, two spaces, no stop, tidied") << 2 << 0 << u"vonattal  utazunk"_s << true << true;
    QTest::newRow("2/0 question mark stays") << 2 << 0 << u"Vonattal utazunk?"_s << true << false;
    QTest::newRow("2/1 without the article") << 2 << 1 << u"Barátainkkal megyünk."_s << true << false;
    QTest::newRow("2/5 names joined by a comma") << 2 << 5 << u"Péterrel, Viktorral bérel."_s << true << false;
    QTest::newRow("2/6 ö for ő") << 2 << 6 << u"Szerkesztökkel találkozik."_s << true << false;
    QTest::newRow("2/6 decomposed ő") << 2 << 6 << u"Szerkeszto\u030bkkel találkozik."_s << false << true;
    QTest::newRow("4/1 small article, tidied")
        << 4 << 1 << u"a sofőr azt mondja, hogy nem ismeri ezt az utcát."_s << true << true;
    QTest::newRow("4/1 no comma before hogy")
        << 4 << 1 << u"A sofőr azt mondja hogy nem ismeri ezt az utcát."_s << true << false;
    QTest::newRow("4/3 verb not agreeing with the speaker")
        << 4 << 3 << u"A gyerekek azt mondja, hogy nagyon szeretik a palacsintát."_s << true << false;
    QTest::newRow("4/5 reported question with ?")
        << 4 << 5 << u"Marika azt kérdezi, hogy milyen bort kérnek?"_s << true << false;
    QTest::newRow("3/0 spaces around") << 3 << 0 << u" kéri "_s << false << true;
    QTest::newRow("3/0 capital letter") << 3 << 0 << u"Kéri"_s << false << false;
    QTest::newRow("3/0 space inside") << 3 << 0 << u"ké ri"_s << false << false;
    QTest::newRow("3/3 base key, whatever the person") << 3 << 3 << u"teszel"_s << false << true;
    QTest::newRow("3/3 full stop is not tidied away") << 3 << 3 << u"teszel."_s << false << false;
}

void TestTevu2Run::checks()
{
    QFETCH(int, selector);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(bool, tidy);
    QFETCH(bool, right);

    Tevu2Run probe(seeded(1), selector);
    const ScriptedRandom script = ScriptedRandom::thenSeeded({rFor(item, 0, probe.high())}, 7);
    Tevu2Run run(script, selector);
    run.start();
    QCOMPARE(run.itemno(), item);
    const QString answer = tidy ? tidied(typed) : typed;
    const NextResult result = run.next(answer);
    QCOMPARE(result.outcome, right ? NextOutcome::NextItem : NextOutcome::Wrong);
    // The history keeps the answer as it was checked.
    if (right && selector != 3)
        QCOMPARE(result.history, common::stripSpaces(answer) + u"\r\n"_s);
}

void TestTevu2Run::wrongAnswersChangeNothing()
{
    for (int selector : {2, 3, 4}) {
        Tevu2Run run(seeded(5), selector);
        run.plus();
        run.start();
        const int item = run.itemno();
        const short person = run.person();
        const int done = run.itemsdone();
        const Ex3Bank verbs = run.ex3verbs();
        for (int attempt = 0; attempt < 10; ++attempt) {
            const NextResult result = run.next(u"nem jó"_s);
            QCOMPARE(result.outcome, NextOutcome::Wrong);
            QVERIFY(result.history.isEmpty());
        }
        QCOMPARE(run.itemno(), item);
        QCOMPARE(run.person(), person);
        QCOMPARE(run.itemsdone(), done);
        QVERIFY(run.nextEnabled());
        QVERIFY(!run.isDone(item));
        // Only the item's own cell may take its stem.
        for (std::size_t i = 0; i < ex3Cells; ++i) {
            if (static_cast<int>(i) != item)
                QCOMPARE(run.ex3verbs()[i], verbs[i]);
        }
    }
}

// Every Start refills the banks: done items, stored stems and the Plus rewording are undone, and
// a new run covers its range again.
void TestTevu2Run::restart()
{
    // Item 1 in person 3, then item 6 (reworded) in person 1.
    const ScriptedRandom script =
        ScriptedRandom::thenSeeded({rFor(1, 0, 49), rFor(2, 0, 4), rFor(6, 0, 49), rFor(0, 0, 4)}, 7);
    Tevu2Run run(script, 3);
    run.plus();
    run.start();
    QCOMPARE(run.next(u"eszünk"_s).outcome, NextOutcome::NextItem);
    QCOMPARE(run.itemno(), 6);
    QCOMPARE(text(run.display().questionStart), u"Melyik gyümölcsöt "_s);
    QCOMPARE(run.next(u"Szereted"_s).outcome, NextOutcome::Wrong);
    QCOMPARE(run.next(u"szereted"_s).history, u"Melyik gyümölcsöt szereted?\r\n"_s);
    QVERIFY(run.isDone(1));
    QVERIFY(run.isDone(6));

    // A Restart of the Plus variant: everything as filled, the run from its first draw.
    while (run.nextEnabled())
        run.next(rightAnswer(run));
    QCOMPARE(run.startCaption(), u"&Restart"_s);
    run.start();
    QCOMPARE(run.itemsdone(), 1);
    QCOMPARE(run.itemcount(), 50);
    for (int i = 0; i < 50; ++i)
        QVERIFY(!run.isDone(i));
    QCOMPARE(run.ex3verbs()[1], u"eszik"_s);

    // Back to the base variant through a switch: the base wording comes back.
    run.switchTo(2);
    run.switchTo(3);
    run.start();
    QCOMPARE(run.ex3starts()[6], u"Ti melyik gyümölcsöt "_s);
    QCOMPARE(run.ex3starts()[7], u"Önök milyen bort "_s);
    QCOMPARE(run.ex3ends()[3], u" a kávédba?"_s);
    QCOMPARE(run.itemcount(), 10);

    // Exercise 2 twice in a row: the second run covers items 0 to 7 again.
    Tevu2Run two(seeded(9), 2);
    for (int round = 0; round < 2; ++round) {
        two.start();
        QSet<int> seen;
        NextResult result;
        do {
            seen.insert(two.itemno());
            result = two.next(rightAnswer(two));
        } while (result.outcome == NextOutcome::NextItem);
        QCOMPARE(result.outcome, NextOutcome::Accomplished);
        QCOMPARE(seen.size(), 8);
    }
}

void TestTevu2Run::whatStartShows_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("clearHistory");
    QTest::addColumn<bool>("offerPlus");
    QTest::addColumn<bool>("showPlusNote");
    QTest::newRow("2, base") << 2 << false << false << true << false;
    QTest::newRow("2, Plus") << 2 << true << false << false << false;
    QTest::newRow("3, base") << 3 << false << false << true << true;
    QTest::newRow("3, Plus") << 3 << true << true << false << false;
    QTest::newRow("4, Plus") << 4 << true << false << false << false;
}

// Only a Plus run of exercise 3 starts on an empty history; a base run offers Plus again, and in
// exercise 3 its note too. A Restart decides the same as the first Start.
void TestTevu2Run::whatStartShows()
{
    QFETCH(int, selector);
    QFETCH(bool, plus);
    QFETCH(bool, clearHistory);
    QFETCH(bool, offerPlus);
    QFETCH(bool, showPlusNote);
    Tevu2Run run(ScriptedRandom::seeded(3), selector);
    if (plus)
        run.plus();
    for (int start = 0; start < 2; ++start) {
        const StartResult started = run.start();
        QCOMPARE(started.clearHistory, clearHistory);
        QCOMPARE(started.offerPlus, offerPlus);
        QCOMPARE(started.showPlusNote, showPlusNote);
    }
}

void TestTevu2Run::captionAndNextAcrossPlusAndSwitch()
{
    Tevu2Run run(seeded(3), 4);
    QCOMPARE(run.startCaption(), u"&Start"_s);
    QVERIFY(!run.nextEnabled());
    QVERIFY(!run.solution());
    run.plus();
    run.switchTo(2);
    QCOMPARE(run.startCaption(), u"&Start"_s);
    QVERIFY(!run.nextEnabled());

    run.start();
    while (run.nextEnabled())
        run.next(rightAnswer(run));
    QCOMPARE(run.startCaption(), u"&Restart"_s);
    run.plus();
    QCOMPARE(run.startCaption(), u"&Restart"_s);
    run.switchTo(3);
    QCOMPARE(run.startCaption(), u"&Restart"_s);
    QCOMPARE(run.plusmode(), 0);
    QCOMPARE(run.selector(), 3);
    QVERIFY(!run.nextEnabled());

    run.switchTo(7);
    QCOMPARE(run.selector(), 3);
    QCOMPARE(Tevu2Run(seeded(3), 0).selector(), 2);
}

// Plus or a switch during a run abandons it while Next stays enabled; a right answer to the item
// still on show then ends the run as exercise 3 does, and the next Start runs the new variant.
void TestTevu2Run::plusDuringARunAbandonsIt()
{
    for (int selector : {2, 3, 4}) {
        Tevu2Run run(seeded(11), selector);
        run.start();
        const QString answer = rightAnswer(run);
        run.plus();
        QCOMPARE(run.plusmode(), 1);
        QCOMPARE(run.itemcount(), 0);
        QCOMPARE(run.itemsdone(), 0);
        QVERIFY(run.nextEnabled());
        if (selector != 3) {
            // The base key still counts; exercise 3 now checks in the Plus way.
            const NextResult result = run.next(answer);
            QCOMPARE(result.outcome, NextOutcome::Ended);
            QVERIFY(result.history.isEmpty());
            QVERIFY(!run.nextEnabled());
            QCOMPARE(run.startCaption(), u"&Restart"_s);
        }
        run.start();
        QCOMPARE(run.itemcount(), selector == 2 ? 22 : selector == 3 ? 50 : 19);
    }

    Tevu2Run run(seeded(12), 3);
    run.start();
    const QString answer = rightAnswer(run);
    run.switchTo(4);
    run.switchTo(3);
    QVERIFY(run.nextEnabled());
    const NextResult result = run.next(answer);
    QCOMPARE(result.outcome, NextOutcome::Ended);
    QCOMPARE(result.history.count(u"\r\n"_s), 1);
    QCOMPARE(run.itemsdone(), 0);
}

void TestTevu2Run::solution()
{
    const ScriptedRandom script = ScriptedRandom::thenSeeded({rFor(37, 0, 49), rFor(3, 0, 4)}, 7);
    Tevu2Run run(script, 3);
    run.plus();
    QVERIFY(!run.solution()); // before Start
    run.start();
    QCOMPARE(run.person(), short(4));
    QCOMPARE(text(run.solution()), u"The correct solution is: játsszátok"_s);
    QCOMPARE(text(run.solution()), u"The correct solution is: játsszátok"_s);
    QCOMPARE(run.itemsdone(), 1);
    QVERIFY(!run.isDone(37));
    QCOMPARE(run.next(u"játsszátok"_s).outcome, NextOutcome::NextItem);

    Tevu2Run two(seeded(1), 2);
    two.start();
    QCOMPARE(text(two.solution()), solutionPrefix + two.ex2keys()[static_cast<std::size_t>(two.itemno())]);
    Tevu2Run four(seeded(1), 4);
    four.start();
    QCOMPARE(text(four.solution()), solutionPrefix + four.ex4keys()[static_cast<std::size_t>(four.itemno())]);
    while (four.nextEnabled())
        four.next(rightAnswer(four));
    QVERIFY(!four.solution()); // after the run has ended
}

// After a switch during a Plus run of exercise 3 the item number may lie beyond the banks of the
// exercise now shown: Next and Solution then do nothing. Back in exercise 3 (base variant) an item
// without a base key is never answered right, not even by a blank box.
void TestTevu2Run::itemLeftFromAnotherExercise()
{
    const ScriptedRandom script = ScriptedRandom::thenSeeded({rFor(40, 0, 49)}, 7);
    Tevu2Run run(script, 3);
    run.plus();
    run.start();
    QCOMPARE(run.itemno(), 40);

    run.switchTo(2);
    QVERIFY(run.nextEnabled());
    QCOMPARE(run.next(u"Vonattal utazunk."_s).outcome, NextOutcome::Ignored);
    QVERIFY(!run.solution());
    run.switchTo(4);
    QCOMPARE(run.next(u"x."_s).outcome, NextOutcome::Ignored);

    run.switchTo(3);
    QCOMPARE(run.next(QString()).outcome, NextOutcome::Wrong);
    QCOMPARE(run.next(u"küld"_s).outcome, NextOutcome::Wrong);
    QVERIFY(run.nextEnabled());
}

QTEST_APPLESS_MAIN(TestTevu2Run)
#include "tst_tevu2run.moc"
