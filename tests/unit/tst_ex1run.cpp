// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/values.h"
#include "exercises/ex1/run.h"
#include "support/scriptedrandom.h"

#include <QSet>
#include <QTest>
#include <cmath>
#include <limits>

using namespace ex1;
using common::solutionPrefix;
using testsupport::rFor;
using testsupport::ScriptedRandom;

// Drives the run of the word-ending exercise and its word bank with scripted random sources, so
// that nearly every test knows in advance which word will be drawn. A test starts a run, hands the
// texts of the two boxes to next, and checks the outcome, the solved count and the history entry.
// A drawn word is blanked in the run's copy of the bank while its answer stays readable, which is
// how the longer tests answer correctly without a table. Texts passed to next count only between a
// start and the last right answer.
Q_DECLARE_METATYPE(common::RandomSource)

namespace {

// The 35 words of the exercise and their forms with -val/-vel, in the window's order.
struct Word
{
    const char* word;
    const char* form;
};
// An independent copy of the bank that counts from 0, while the bank counts from 1: bank index 3,
// burgonya, is element 2 here.
const Word expectedBank[] = {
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
// bank_data reads elements 0 to wordCount - 1, so a row added or lost on either side has to stop
// the build.
static_assert(std::size(expectedBank) == wordCount);

// A one-value cycle gives r at each call. Only the first draw of a run lands on the word chosen
// through r; later draws hit that same word again and have to fall back to another one.
common::RandomSource stuckAt(double r)
{
    return ScriptedRandom::cycling({r});
}

} // namespace

// QTest calls the slots in the order declared and repeats a slot for each row of its _data
// partner. Every test that needs a run builds its own, so no run passes from one slot to the next.
class TestEx1Run : public QObject
{
    Q_OBJECT

private slots:
    void bankIsIndexedFromOne();
    void bank_data();
    void bank();
    void wholeRunDrawsEveryWordOnce_data();
    void wholeRunDrawsEveryWordOnce();
    void stuckSourceTakesTheNextWordNotDrawn();
    void answer_data();
    void answer();
    void wrongAnswerKeepsTheWord();
    void historyEntry_data();
    void historyEntry();
    void nothingHappensWithoutAWordOnShow();
    void runsStartAfresh();
};

void TestEx1Run::bankIsIndexedFromOne()
{
    Bank words;
    Bank answers;
    fillwords(words);
    fillanswers(answers);
    // Cell 0 is the unused one in both banks. It must stay empty, since wordno 0 stands for no
    // word drawn yet.
    QVERIFY(words[0].isEmpty());
    QVERIFY(answers[0].isEmpty());
    QCOMPARE(words[1], QStringLiteral("hajó"));
    QCOMPARE(answers[35], QStringLiteral("nővérünkkel"));
    // Indexes on both sides of 1 to 35 give an empty text instead of reading outside the array.
    QVERIFY(bankWord(0).isEmpty());
    QVERIFY(bankWord(36).isEmpty());
    QVERIFY(bankAnswer(-1).isEmpty());
    for (int i = 1; i <= wordCount; ++i) {
        QVERIFY(!words[std::size_t(i)].isEmpty());
        QVERIFY(!answers[std::size_t(i)].isEmpty());
    }

    // The constructor alone fills both banks but draws nothing, so wordno is 0 until start is
    // called.
    const Tevu1Run run(stuckAt(0));
    QCOMPARE(run.words(), words);
    QCOMPARE(run.answers(), answers);
    QCOMPARE(run.wordno(), 0);
    QCOMPARE(run.solved(), 0);
    QVERIFY(!run.wordOnShow());
}

void TestEx1Run::bank_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("form");
    for (int i = 1; i <= wordCount; ++i) {
        const Word& entry = expectedBank[i - 1];
        QTest::addRow("%d %s", i, entry.word) << i << QString::fromUtf8(entry.word) << QString::fromUtf8(entry.form);
    }
}

// Each word and its form, and the form judged right when typed as a learner does: the word box
// edited where the stem changes, the rest in the suffix box.
void TestEx1Run::bank()
{
    QFETCH(int, index);
    QFETCH(QString, word);
    QFETCH(QString, form);
    QCOMPARE(bankWord(index), word);
    QCOMPARE(bankAnswer(index), form);

    // Length of the beginning that word and form share. For burgonya and burgonyával it is 7, so
    // the boxes get "burgony" and "ával"; for hajó it is the whole word, 4, and the suffix box
    // gets "val".
    qsizetype stem = 0;
    // Only the length of word is checked, so a form must be at least as long as its word; each row
    // of the table keeps to that.
    while (stem < word.size() && word.at(stem) == form.at(stem))
        ++stem;
    Tevu1Run run(stuckAt(rFor(index, 1, wordCount)));
    QCOMPARE(run.start(), word);
    QCOMPARE(run.solution(), solutionPrefix + form);
    const NextResult result = run.next(form.left(stem), form.mid(stem));
    QCOMPARE(result.outcome, Outcome::NextWord);
    QCOMPARE(result.history, form + historySeparator);
}

// The clock row is the only one with real chance in it. The others pin the source to the ends of
// its range, outside it, or to too few values to reach all the words.
void TestEx1Run::wholeRunDrawsEveryWordOnce_data()
{
    QTest::addColumn<common::RandomSource>("random");
    QTest::newRow("clock") << common::clockRandom();
    QTest::newRow("stuck at 0") << stuckAt(0);
    QTest::newRow("stuck in the middle") << stuckAt(0.5);
    // The largest double below 1, where rounding could push an index past the last word.
    QTest::newRow("stuck just below 1") << stuckAt(std::nextafter(1.0, 0.0));
    QTest::newRow("1, outside the range") << stuckAt(1.0);
    QTest::newRow("negative") << stuckAt(-3.0);
    // Every ordered comparison with a NaN is false, so a range check has to be written with it in
    // mind; this row shows that the draw still ends on a real word.
    QTest::newRow("not a number") << stuckAt(std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("infinite") << stuckAt(std::numeric_limits<double>::infinity());
    // The explicit conversion is needed because a row value must have exactly the type of its
    // column, and cycling returns a ScriptedRandom. stuckAt converts in its return statement.
    QTest::newRow("two values") << common::RandomSource(ScriptedRandom::cycling({0.1, 0.9}));
}

// A run shows each of the 35 words exactly once and ends after the 35th right answer, whatever
// the source gives; a stuck source costs a bounded number of attempts per draw.
void TestEx1Run::wholeRunDrawsEveryWordOnce()
{
    QFETCH(common::RandomSource, random);
    int calls = 0;
    // Wraps the row's source to count its calls. It captures by reference, so random and calls
    // must be declared before the run and outlive it.
    Tevu1Run run([&] {
        ++calls;
        return random();
    });

    const std::optional<QString> first = run.start();
    QVERIFY(first);
    QSet<int> seen;
    for (int answered = 1; answered <= wordCount; ++answered) {
        QVERIFY(run.wordOnShow());
        QVERIFY(!run.isRestart());
        // Kept in a local because next moves wordno on to the following word.
        const int wordno = run.wordno();
        QVERIFY(wordno >= 1 && wordno <= wordCount);
        QVERIFY2(!seen.contains(wordno), qPrintable(QString::number(wordno)));
        seen.insert(wordno);
        // The word is blanked as soon as it is drawn, not when it is answered. That blank cell is
        // what marks it as used for later draws.
        QVERIFY(run.words()[std::size_t(wordno)].isEmpty());

        const NextResult result = run.next(run.answers()[std::size_t(wordno)], {});
        if (answered < wordCount) {
            QCOMPARE(result.outcome, Outcome::NextWord);
            QCOMPARE(run.solved(), answered);
            QCOMPARE(result.word, bankWord(run.wordno()));
        } else {
            QCOMPARE(result.outcome, Outcome::Accomplished);
        }
    }
    QCOMPARE(seen.size(), wordCount);
    QVERIFY(calls <= wordCount * Tevu1Run::maxDrawAttempts);

    // The run is complete: the bank is full again, nothing is on show, and Start restarts.
    QVERIFY(run.isRestart());
    QCOMPARE(run.solved(), 0);
    QVERIFY(!run.wordOnShow());
    for (int i = 1; i <= wordCount; ++i)
        QCOMPARE(run.words()[std::size_t(i)], bankWord(i));
}

// After maxDrawAttempts misses the draw takes the next word not yet drawn, going round past 35.
void TestEx1Run::stuckSourceTakesTheNextWordNotDrawn()
{
    // Held as a ScriptedRandom and not made by stuckAt, because taken is needed to see how many
    // values the run has used.
    const ScriptedRandom source = ScriptedRandom::cycling({rFor(34, 1, wordCount)});
    Tevu1Run run(source);
    QCOMPARE(run.start(), bankWord(34));
    // With a full bank the first value already hits a free word, so one call is enough.
    QCOMPARE(source.taken(), 1);
    QList<int> order{run.wordno()};
    while (run.wordOnShow()) {
        const qsizetype before = source.taken();
        run.next(run.answers()[std::size_t(run.wordno())], {});
        if (run.wordOnShow()) {
            order.append(run.wordno());
            // Every attempt gives 34, which is already drawn, so each later draw uses up exactly
            // its full allowance. The last right answer draws nothing and is left out by the check
            // on wordOnShow.
            QCOMPARE(source.taken() - before, Tevu1Run::maxDrawAttempts);
        }
    }
    // The source points at 34 each time. On the second draw 34 is used and 35 is free; on the
    // third both are used, so the search goes round to 1 and then climbs to 33.
    QList<int> expected{34, 35};
    for (int i = 1; i <= 33; ++i)
        expected.append(i);
    QCOMPARE(order, expected);
}

// Judging trims spaces from the outer ends of each box, joins the two and compares the result with
// the whole form. Where the learner splits the form does not matter, but letter case does.
void TestEx1Run::answer_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<bool>("right");

    QTest::newRow("word and ending") << 1 << "hajó"
                                     << "val" << true;
    QTest::newRow("whole form in the word box") << 3 << "burgonyával"
                                                << "" << true;
    QTest::newRow("whole form in the suffix box") << 3 << ""
                                                  << "burgonyával" << true;
    QTest::newRow("edited stem") << 3 << "burgonyá"
                                 << "val" << true;
    QTest::newRow("any split") << 13 << "autóbu"
                               << "sszal" << true;
    QTest::newRow("spaces around both parts") << 10 << "  kanál "
                                              << " lal  " << true;
    // Joined, this reads "burgonyaával": the suffix box does not overwrite the last letter of the
    // word box.
    QTest::newRow("stem not edited") << 3 << "burgonya"
                                     << "ával" << false;
    // The space after hajó is trimmed, but the one inside the ending stays, giving "hajóv al".
    QTest::newRow("space inside the form") << 1 << "hajó "
                                           << "v al" << false;
    QTest::newRow("capital first letter") << 1 << "Hajó"
                                          << "val" << false;
    QTest::newRow("capital ending") << 1 << "hajó"
                                    << "VAL" << false;
    QTest::newRow("ending missing") << 1 << "hajó"
                                    << "" << false;
    QTest::newRow("both boxes empty") << 1 << ""
                                      << "" << false;
    QTest::newRow("unaccented letter") << 1 << "hajo"
                                       << "val" << false;
    // Only spaces are trimmed. QString::trimmed would also take off this tab and the line break in
    // the next row, and both would then pass.
    QTest::newRow("tab around the ending") << 1 << "hajó"
                                           << "\tval" << false;
    QTest::newRow("line break in the word box") << 1 << "hajó\n"
                                                << "val" << false;
    // The letter o followed by U+030B is the decomposed spelling of ő. The texts differ code unit
    // by code unit and match only once composed.
    QTest::newRow("ő typed as o and a combining mark") << 4 << QString::fromUtf8("tanárno\u030B") << "vel" << true;
    QTest::newRow("form of another word") << 1 << "kanál"
                                          << "lal" << false;
}

void TestEx1Run::answer()
{
    QFETCH(int, word);
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(bool, right);
    Tevu1Run run(stuckAt(rFor(word, 1, wordCount)));
    QCOMPARE(run.start(), bankWord(word));
    const NextResult result = run.next(text1, text2);
    QCOMPARE(result.outcome, right ? Outcome::NextWord : Outcome::Wrong);
    QCOMPARE(run.solved(), right ? 1 : 0);
}

// There is no limit on tries: after five wrong answers the same word is still on show, nothing is
// added to the history, and the right answer is still accepted.
void TestEx1Run::wrongAnswerKeepsTheWord()
{
    Tevu1Run run(stuckAt(rFor(28, 1, wordCount)));
    run.start();
    for (int i = 0; i < 5; ++i) {
        const NextResult result = run.next(QStringLiteral("víz"), QStringLiteral("vel"));
        QCOMPARE(result.outcome, Outcome::Wrong);
        QVERIFY(result.history.isEmpty());
    }
    QCOMPARE(run.wordno(), 28);
    QCOMPARE(run.solved(), 0);
    // Spelled out in full, whereas bank builds its expectation from solutionPrefix, so a change to
    // that constant shows up here.
    QCOMPARE(run.solution(), QStringLiteral("The correct solution is: vízzel"));
    QCOMPARE(run.next(QStringLiteral("víz"), QStringLiteral("zel")).outcome, Outcome::NextWord);
}

void TestEx1Run::historyEntry_data()
{
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("entry");
    QTest::newRow("plain") << "hajó"
                           << "val"
                           << "hajóval; ";
    // The word box goes into the history untouched and the suffix box is trimmed: "  hajó " and "
    // val " give "  hajó val" and then the separator.
    QTest::newRow("word box kept as typed") << "  hajó "
                                            << "  val "
                                            << "  hajó val; ";
    QTest::newRow("all in the word box") << "hajóval "
                                         << ""
                                         << "hajóval ; ";
}

void TestEx1Run::historyEntry()
{
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, entry);
    Tevu1Run run(stuckAt(rFor(1, 1, wordCount)));
    run.start();
    const NextResult result = run.next(text1, text2);
    QCOMPARE(result.outcome, Outcome::NextWord);
    QCOMPARE(result.history, entry);
}

// Before the first start and after the last right answer the run behaves alike: next is ignored,
// and there is no solution to show.
void TestEx1Run::nothingHappensWithoutAWordOnShow()
{
    Tevu1Run run(stuckAt(0));
    QCOMPARE(run.next(QStringLiteral("hajó"), QStringLiteral("val")).outcome, Outcome::Ignored);
    QVERIFY(!run.solution());
    QVERIFY(run.start());
    QVERIFY(!run.start()); // Start is disabled while a word is on show
    QCOMPARE(run.wordno(), 1);
    // The counter only sets the number of answers. The word to answer comes from wordno, which
    // changes after each right one.
    for (int i = 1; i <= wordCount; ++i)
        run.next(run.answers()[std::size_t(run.wordno())], {});
    QVERIFY(!run.wordOnShow());
    QCOMPARE(run.next(QStringLiteral("hajó"), QStringLiteral("val")).outcome, Outcome::Ignored);
    QVERIFY(!run.solution());
    QCOMPARE(run.solved(), 0);
}

// Each run draws from the full bank again: the same word may come first twice.
void TestEx1Run::runsStartAfresh()
{
    // One source serves all three rounds. If word 7 were still marked as used at a new start, the
    // draw would fall through to 8, kifli, and the comparison with villa would fail.
    Tevu1Run run(stuckAt(rFor(7, 1, wordCount)));
    for (int round = 0; round < 3; ++round) {
        QCOMPARE(run.start(), QStringLiteral("villa"));
        int answered = 0;
        while (run.wordOnShow()) {
            run.next(run.answers()[std::size_t(run.wordno())], {});
            ++answered;
        }
        QCOMPARE(answered, wordCount);
        QVERIFY(run.isRestart());
    }
}

// No application object is created, so code under test here must not depend on one or on an event
// loop.
QTEST_APPLESS_MAIN(TestEx1Run)
#include "tst_ex1run.moc"
