// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A megabyte pasted into every kind of answer box, and the Enter after it: the median time of
// each, side by side, for the three kinds of long text. Run it on the platform to be measured
// (make bench runs it on xcb under Xvfb); the goal is 100 ms for each.
#include "app/form.h"
#include "common/markruns.h"
#include "exercises/ex1/bank.h"
#include "exercises/ex1/tevu1.h"
#include "support/longpaste.h"
#include "support/uitest.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>

using namespace longpaste;

namespace {

constexpr qsizetype megabyte = 1'000'000;
constexpr int runs = 5;

double medianMs(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2) / 1e6;
}

} // namespace

class BenchLongText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { uitest::setUpProgram(); }
    void pasteAndEnter();
    void keyInFullBox();
};

void BenchLongText::pasteAndEnter()
{
    ModalWatcher watch;
    watch.arm();
    std::printf("\nA pasted megabyte and the Enter after it (%s, median of %d runs, goal 100 ms each):\n\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("| box | text | paste | Enter |\n|---|---|---:|---:|\n");
    double worst = 0;
    for (const AnswerBox& row : answerBoxes()) {
        Form* form = openRun(QString::fromLatin1(row.window), row.selector);
        QVERIFY2(form, row.window);
        auto* box = form->control<TextBox>(QString::fromLatin1(row.box));
        QVERIFY2(box, row.box);
        for (int filler : {NoSpaces, DoubleSpaces, ShortLines}) {
            const QString text = longText(filler, megabyte);
            QList<qint64> pasted;
            QList<qint64> entered;
            for (int run = 0; run < runs; ++run) {
                pasted.append(paste(box, text));
                entered.append(enter(box));
            }
            const double p = medianMs(pasted);
            const double e = medianMs(entered);
            worst = std::max({worst, p, e});
            std::printf("| %s | %s | %.1f ms | %.1f ms |\n", row.what, fillerNames[filler], p, e);
        }
        watch.take();
    }
    // Exercise 1's history keeps the word box as it was: a run of 35 right answers, each padded
    // with spaces to a full box, ends with the longest history a run can have.
    drawWordsInTurn();
    Form* form = openRun(QStringLiteral("tevu1"), 0);
    QVERIFY(form);
    auto* word = form->control<TextBox>(QStringLiteral("Text1"));
    auto* suffix = form->control<TextBox>(QStringLiteral("Text2"));
    qint64 last = 0;
    for (int i = 1; i <= ex1::wordCount; ++i) {
        givePaddedAnswer(word, suffix, i);
        last = enter(suffix);
    }
    common::setRandomSource({});
    worst = std::max(worst, last / 1e6);
    std::printf("| ex1 history, 35th full answer | spaces | | %.1f ms |\n", last / 1e6);
    watch.take();
    std::printf("\nThe slowest: %.1f ms.\n\n", worst);
    std::fflush(stdout);
    watch.disarm();
    uitest::unloadAll();
}

// The last key that fits into a box that holds one character less than its bound: of letters;
// of letters each followed by a full row of combining marks, the most a learner can put in; and of
// one letter followed by a single row of four thousand marks, which only the program could set.
void BenchLongText::keyInFullBox()
{
    ModalWatcher watch;
    watch.arm();
    std::printf("\nThe last key into a full box (%s, median of %d runs):\n\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("| box | letters | rows of %d marks | one row of %lld marks, then a letter |\n|---|---:|---:|---:|\n",
                int(common::maxMarksInRow), qlonglong(TextBox::capacity - 2));
    const QChar mark(0x0301);
    QString rows = (u'a' + QString(common::maxMarksInRow, mark)).repeated(TextBox::capacity / 31 + 1);
    rows.truncate(TextBox::capacity - 1); // the last row has room for the mark typed
    const struct
    {
        QString text;
        QChar key;
    } kinds[] = {{QString(TextBox::capacity - 1, u'a'), u'b'},
                 {rows, mark},
                 {u'a' + QString(TextBox::capacity - 2, mark), u'b'}};
    for (const AnswerBox& row : answerBoxes()) {
        Form* form = openRun(QString::fromLatin1(row.window), row.selector);
        QVERIFY2(form, row.window);
        auto* box = form->control<TextBox>(QString::fromLatin1(row.box));
        QVERIFY2(box, row.box);
        std::printf("| %s |", row.what);
        for (const auto& kind : kinds) {
            QList<qint64> times;
            for (int run = 0; run < runs; ++run)
                times.append(lastKey(box, kind.text, kind.key));
            QCOMPARE(box->text().size(), TextBox::capacity);
            std::printf(" %.1f ms |", medianMs(times));
        }
        std::printf("\n");
        watch.take();
    }
    std::fflush(stdout);
    watch.disarm();
    uitest::unloadAll();
}

QTEST_MAIN(BenchLongText)
#include "bench_longtext.moc"
