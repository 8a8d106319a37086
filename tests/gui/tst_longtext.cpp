// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registry.h"
#include "exercises/ex1/bank.h"
#include "exercises/ex1/tevu1.h"
#include "support/cputime.h"
#include "support/longpaste.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace uitest;
using namespace longpaste;

// A long paste into any answer box, and the Enter after it, must hand the window back at once.
// Machines are noisy, so no test asserts a time; each asserts that the cost (the processor time
// of the program's thread) grows no faster than the text: four times the text may cost well under
// sixteen times as much, which a box or a tidy-up that took the square of the length could not
// manage.
namespace {

constexpr qsizetype smaller = 50'000;
constexpr qsizetype larger = 200'000;
constexpr qsizetype megabyte = 1'000'000;
constexpr int repetitions = 3;
// Four times the text; the square would give 16.
constexpr double growthBound = 8;

bool verbose()
{
    return qEnvironmentVariableIsSet("VIMBO_LONGTEXT_VERBOSE");
}

} // namespace

class TestLongText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::keepFreedMemory();
        setUpProgram();
    }
    void init() { m_watch.arm(); }
    void cleanup()
    {
        finishQuietly(m_watch);
        Tevu1::setRandomSource({});
    }

    void pasteAndEnter_data();
    void pasteAndEnter();
    void typingIntoAFullBox();
    void historyOfLongAnswers();

private:
    // Opens the window from the main menu and starts a run; what the Start brought is heard.
    Form* open(const QString& window, int selector);
    // The window answered a wrong answer: the last thing heard is a message box.
    void answeredWrong();

    ModalWatcher m_watch;
};

Form* TestLongText::open(const QString& window, int selector)
{
    Form* form = openRun(window, selector);
    m_watch.take();
    return form;
}

void TestLongText::answeredWrong()
{
    const QList<Feedback> heard = m_watch.take();
    QVERIFY2(!heard.isEmpty() && heard.last().type == Feedback::Box, "the window gave no answer");
    QVERIFY(!m_watch.boxOpen());
}

void TestLongText::pasteAndEnter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("filler");
    for (const AnswerBox& row : answerBoxes())
        for (int filler : {NoSpaces, DoubleSpaces, ShortLines})
            QTest::addRow("%s, %s", row.what, fillerNames[filler])
                << QString::fromLatin1(row.window) << row.selector << QString::fromLatin1(row.box) << filler;
}

// Each box, each kind of text: a paste of four times the text and the Enter after it cost less
// than eight times as much (best of three); a megabyte is cut to what the box takes, with a
// beep; the window answers the Enter as usual, and the learner can empty the box and go on.
void TestLongText::pasteAndEnter()
{
    QFETCH(QString, window);
    QFETCH(int, selector);
    QFETCH(QString, box);
    QFETCH(int, filler);
    Form* form = open(window, selector);
    QVERIFY(form);
    auto* target = form->control<TextBox>(box);
    QVERIFY(target);

    qint64 pasted[2] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    qint64 entered[2] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()};
    for (int round = 0; round < repetitions; ++round) {
        for (int i : {0, 1}) {
            const QString text = longText(filler, i == 0 ? smaller : larger);
            pasted[i] = std::min(pasted[i], paste(target, text).processor);
            entered[i] = std::min(entered[i], enter(target).processor);
            answeredWrong();
        }
    }
    if (verbose())
        qInfo("paste %.2f / %.2f ms, Enter %.2f / %.2f ms", pasted[0] / 1e6, pasted[1] / 1e6, entered[0] / 1e6,
              entered[1] / 1e6);
    QVERIFY2(pasted[1] < growthBound * pasted[0],
             qPrintable(u"paste: %1 ms for 200 KB, %2 ms for 50 KB"_s.arg(pasted[1] / 1e6).arg(pasted[0] / 1e6)));
    QVERIFY2(entered[1] < growthBound * entered[0],
             qPrintable(u"Enter: %1 ms after 200 KB, %2 ms after 50 KB"_s.arg(entered[1] / 1e6).arg(entered[0] / 1e6)));

    const QString text = longText(filler, megabyte);
    paste(target, text);
    QCOMPARE(target->document()->characterCount() - 1, TextBox::capacity);
    QVERIFY(text.startsWith(target->text().left(100)));
    const QList<Feedback> heard = m_watch.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.first().type, Feedback::Beep);
    enter(target);
    answeredWrong();

    focus(target);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    type(target, u"x"_s);
    QCOMPARE(target->text(), u"x"_s);
}

// A full box takes no more typed letters and beeps at each; once a letter is taken away, the box
// takes one again. A selection is replaced as usual, even in a full box.
void TestLongText::typingIntoAFullBox()
{
    Form* form = open(u"tevu5"_s, 0);
    QVERIFY(form);
    auto* gap = form->control<TextBox>(u"Text1(1)"_s);
    paste(gap, u"a"_s.repeated(TextBox::capacity - 1) + u"😀"_s);
    // A letter of two code units that no longer fits is left out whole.
    QCOMPARE(gap->text(), u"a"_s.repeated(TextBox::capacity - 1));
    QCOMPARE(m_watch.take().size(), 1);
    gap->moveCaretToEnd();
    type(gap, u"b"_s);
    QCOMPARE(gap->text().size(), TextBox::capacity);
    QVERIFY(m_watch.take().isEmpty());
    type(gap, u"cd"_s);
    QCOMPARE(gap->text(), u"a"_s.repeated(TextBox::capacity - 1) + u"b"_s);
    QCOMPARE(m_watch.take().size(), 2);
    QTest::keyClick(gap, Qt::Key_Backspace);
    type(gap, u"0"_s); // through the key table
    QVERIFY(gap->text().endsWith(u"aö"_s));
    QTest::keyClick(gap, Qt::Key_Left, Qt::ShiftModifier);
    type(gap, u"e"_s);
    QVERIFY(gap->text().endsWith(u"ae"_s));
    QCOMPARE(gap->text().size(), TextBox::capacity);
    QVERIFY(m_watch.take().isEmpty());
}

// Exercise 1's history keeps the word box as the learner left it: a whole run of answers padded
// to the brim with spaces makes a long history, and each Enter costs in proportion to it.
void TestLongText::historyOfLongAnswers()
{
    QList<double> order;
    for (int i = 1; i <= ex1::wordCount; ++i)
        order.append((i - 0.5) / ex1::wordCount);
    Tevu1::setRandomSource(testsupport::ScriptedRandom::cycling(order));
    Form* form = open(u"tevu1"_s, 0);
    QVERIFY(form);
    auto* word = form->control<TextBox>(u"Text1"_s);
    auto* suffix = form->control<TextBox>(u"Text2"_s);
    auto* history = form->control<TextBox>(u"Text5"_s);
    QList<qint64> times;
    for (int i = 1; i <= ex1::wordCount; ++i) {
        const QString base = ex1::bankWord(i);
        QCOMPARE(word->text(), base);
        suffix->setText(ex1::bankAnswer(i).mid(base.size()));
        word->setText(ex1::bankAnswer(i).left(base.size()));
        word->setFocus();
        word->moveCaretToEnd();
        QApplication::clipboard()->setText(QString(TextBox::capacity, u' '));
        QTest::keyClick(word, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(word->text().size(), TextBox::capacity);
        m_watch.take();
        times.append(enter(suffix).processor);
    }
    QCOMPARE(m_watch.take().size(), 1); // the congratulation
    QVERIFY(history->text().size() > ex1::wordCount * TextBox::capacity);
    QVERIFY(
        history->text().endsWith(ex1::bankAnswer(ex1::wordCount).mid(ex1::bankWord(ex1::wordCount).size()) + u"; "_s));
    // Answers 5 to 9 find about a quarter of the history that answers 29 to 33 find.
    const qint64 early = *std::min_element(times.begin() + 4, times.begin() + 9);
    const qint64 late = *std::min_element(times.begin() + 28, times.begin() + 33);
    if (verbose())
        qInfo("Enter with a history of 7 long answers %.2f ms, of 31 %.2f ms", early / 1e6, late / 1e6);
    QVERIFY2(late < growthBound * early, qPrintable(u"%1 ms against %2 ms"_s.arg(late / 1e6).arg(early / 1e6)));
}

QTEST_MAIN(TestLongText)
#include "tst_longtext.moc"
