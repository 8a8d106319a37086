// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a long sitting and an idle program cost (make bench runs it on xcb under Xvfb):
// - the Enter that adds a right answer to exercise 2's history, at the 10th, 1,000th and
//   3,000th answer of one sitting (Restart keeps the history): processor time of the program's
//   thread and the heap it keeps per answer, beside the text the answer adds, and what the
//   history box itself holds per answer at the end;
// - the wake-ups of an idle program a second: the main menu alone, and exercise 2 with the
//   caret in its answer box, before and after the caret's rest.
#include "app/form.h"
#include "common/random.h"
#include "common/values.h"
#include "support/longpaste.h"
#include "support/modalwatcher.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"
#include "tests/startup/firstpaint.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace {

qint64 threadCpuNs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Large blocks (the history's text and the tables of its document, once they have grown) are
// mapped on their own, outside the arena: both count.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The main thread's voluntary context switches: each one is a sleep, so each wake-up is one.
qint64 mainThreadSleeps()
{
    QFile status(QStringLiteral("/proc/self/task/%1/status").arg(getpid()));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(24).trimmed().toLongLong();
    }
    return -1;
}

// Counts the timer events of the whole application.
class TimerCount : public QObject
{
public:
    TimerCount() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Timer;
        return false;
    }
};

// Lets the program idle for `ms` without polling: one timer ends the wait.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The heap in use once the program has settled: what was deleted later is gone (the message
// that ends a run, say, with its window's pixels) and the events that follow an answer are done.
qint64 settledHeap()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    idle(100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return qint64(heapInUse());
}

double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns.empty() ? 0 : ns[ns.size() / 2] / 1e6;
}

} // namespace

class BenchWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { uitest::setUpProgram(); }
    void idleWakeups();
    void historyGrowth();
};

void BenchWindows::historyGrowth()
{
    ModalWatcher watch;
    watch.arm();
    // The same draws in every run of the bench, so that two builds answer the same items.
    common::setRandomSource(testsupport::ScriptedRandom::seeded(20240914));
    Form* form = longpaste::openRun(QStringLiteral("tevu2"), 2);
    QVERIFY(form);
    auto* answer = form->control<TextBox>(QStringLiteral("Text1"));
    auto* history = form->control<TextBox>(QStringLiteral("Text4"));
    auto* start = form->control<QPushButton>(QStringLiteral("Command1"));
    auto* next = form->control<QPushButton>(QStringLiteral("Command2"));
    auto* solution = form->control<QPushButton>(QStringLiteral("Command8"));
    QVERIFY(answer && history && start && next && solution);

    // VIMBO_BENCH_ANSWERS shortens the sitting, for a run under callgrind (the Enter of each mark,
    // and of the answer before it, then counts its instructions in a dump of its own; give Qt Test
    // the time with QTEST_FUNCTION_TIMEOUT).
    const int answers = qBound(10, qEnvironmentVariableIntValue("VIMBO_BENCH_ANSWERS") ?: 3000, 3000);
    std::vector<int> marks;
    for (int mark : {10, 1000, 3000}) {
        if (mark <= answers)
            marks.push_back(mark);
    }
    std::vector<qint64> times(answers + 1, -1);
    // The heap, settled, and the text of the history every 500 answers; the heap of the first
    // hundreds is the program warming up (fonts, glyphs, the first message of each kind).
    constexpr int sampleEvery = 500;
    std::vector<qint64> heap(answers + 1, -1);
    std::vector<qsizetype> text(answers + 1, 0);
    for (int i = 1; i <= answers; ++i) {
        if (!next->isEnabled()) { // the run is through: Restart, which keeps the history
            QTest::mouseClick(start, Qt::LeftButton);
            watch.take();
        }
        QTest::mouseClick(solution, Qt::LeftButton);
        const QList<Feedback> said = watch.take();
        QVERIFY(!said.isEmpty());
        answer->setText(said.last().text.mid(common::solutionPrefix.size()));
        answer->setFocus();
        QCoreApplication::processEvents();
        // The answer at a mark and the one before it: one of them may end a run, with its message.
        const bool marked = std::find_if(marks.begin(), marks.end(),
                                         [i](int mark) { return i == mark || i == mark - 1; }) != marks.end();
        if (marked)
            CALLGRIND_ZERO_STATS;
        const qint64 before = threadCpuNs();
        QTest::keyClick(answer, Qt::Key_Return);
        QCoreApplication::processEvents();
        form->repaint();
        const qint64 took = threadCpuNs() - before;
        if (marked)
            CALLGRIND_DUMP_STATS_AT(QByteArray("enter " + QByteArray::number(i)).constData());
        const bool ended = !watch.take().isEmpty(); // the run's last answer, with its message
        times[size_t(i)] = ended ? -1 : took;
        if (i % sampleEvery == 0) {
            heap[size_t(i)] = settledHeap();
            text[size_t(i)] = history->text().size();
        }
    }
    std::printf(
        "\nExercise 2's history in one sitting of %d right answers (%s; the Enter of one right "
        "answer, processor time of the program's thread, median of the 50 answers up to the mark (from the 2nd); "
        "growth of the heap in use per answer, settled, from the 500th answer to the 1,000th and from the 1,000th to "
        "the 3,000th, beside the UTF-16 text they added):\n\n",
        answers, qPrintable(QGuiApplication::platformName()));
    std::printf("| answers so far | Enter | heap per answer | text per answer | Enter as at the 10th (≤ 1.5 ×) | "
                "heap within the text |\n|---:|---:|---:|---:|---|---|\n");
    double first = 0;
    for (int mark : marks) {
        std::vector<qint64> around;
        for (int i = qMax(2, mark - 49); i <= mark; ++i) {
            if (times[size_t(i)] >= 0)
                around.push_back(times[size_t(i)]);
        }
        const double ms = medianMs(around);
        if (mark == marks[0])
            first = ms;
        const char* enterGoal = ms <= 1.5 * first ? "met" : "**missed**";
        // The tables and buffers of the document double as they fill, in steps: the growth is
        // taken over a long stretch, from the 500th answer to the 1,000th and from the 1,000th to
        // the 3,000th.
        const int from = qMax(sampleEvery, mark / 3 / sampleEvery * sampleEvery);
        if (mark < 2 * sampleEvery || heap[size_t(mark)] < 0 || heap[size_t(from)] < 0) {
            std::printf("| %d | %.3f ms | (warming up) | | %s | |\n", mark, ms, enterGoal);
            continue;
        }
        const double heapPer = (double(heap[size_t(mark)]) - double(heap[size_t(from)])) / (mark - from) / 1024;
        const double textPer = 2.0 * double(text[size_t(mark)] - text[size_t(from)]) / (mark - from) / 1024;
        std::printf("| %d | %.3f ms | %.2f kB | %.2f kB | %s | %s |\n", mark, ms, heapPer, textPer, enterGoal,
                    heapPer <= textPer ? "met" : "**missed**");
    }
    // What the history box itself holds: what emptying it frees, once a laid-out document has
    // had the time to finish laying itself out.
    idle(2000);
    const qsizetype held = history->text().size();
    const qint64 full = settledHeap();
    history->setText(QString());
    const double boxPer = (double(full) - double(settledHeap())) / answers / 1024;
    const double heldTextPer = 2.0 * double(held) / answers / 1024;
    std::printf("\nThe history box itself held %.2f kB per answer (what emptying it frees), beside %.2f kB of text: "
                "%s.\n",
                boxPer, heldTextPer, boxPer <= heldTextPer ? "met" : "**missed**");
    std::fflush(stdout);
    watch.disarm();
    uitest::unloadAll();
    common::setRandomSource({});
}

void BenchWindows::idleWakeups()
{
    TimerCount timers;
    const auto measure = [&timers](const char* what, int fromMs, int forMs, bool judged = false) {
        idle(fromMs);
        const int startTimers = timers.count;
        const qint64 startSleeps = mainThreadSleeps();
        idle(forMs);
        // The one timer that ended the wait is no wake-up of the program's own.
        const double seconds = forMs / 1000.0;
        const double wakeups = (mainThreadSleeps() - startSleeps - 1) / seconds;
        std::printf("| %s | %.1f | %.1f | %s |\n", what, (timers.count - startTimers - 1) / seconds, wakeups,
                    !judged          ? ""
                    : wakeups <= 0.0 ? "met"
                                     : "**missed**");
        std::fflush(stdout);
    };
    std::printf("\nWake-ups of an idle program a second (%s; timer events of the application, and sleeps "
                "of its main thread ended; a window of 5 s):\n\n",
                qPrintable(QGuiApplication::platformName()));
    std::printf("| state | timer events / s | wake-ups / s | none once the caret rests |\n|---|---:|---:|---|\n");
    Form* menu = uitest::startProgram();
    QVERIFY(menu);
    menu->activateWindow();
    measure("main menu, nothing typed for 1 s", 1000, 5000);
    ModalWatcher watch;
    watch.arm();
    Form* form = longpaste::openRun(QStringLiteral("tevu2"), 2);
    QVERIFY(form);
    watch.disarm(); // its polling would keep the program awake; Start shows no message
    auto* answer = form->control<TextBox>(QStringLiteral("Text1"));
    QVERIFY(answer && answer->hasFocus());
    QTest::keyClicks(answer, QStringLiteral("a"));
    measure("exercise 2, caret in the answer box, 1 s after a key", 1000, 5000);
    QTest::keyClicks(answer, QStringLiteral("b"));
    measure("exercise 2, caret in the answer box, 11 s after a key", 11000, 5000, true);
    QTest::keyClicks(answer, QStringLiteral("c"));
    measure("exercise 2, the same after one more key", 0, 5000);
    QVERIFY(watch.take().isEmpty());
    uitest::unloadAll();
}

QTEST_MAIN(BenchWindows)
#include "bench_windows.moc"
