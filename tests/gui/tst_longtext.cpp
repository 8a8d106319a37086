// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registry.h"
#include "exercises/ex1/bank.h"
#include "exercises/ex1/tevu1.h"
#include "support/longpaste.h"
#include "support/uitest.h"

using namespace Qt::StringLiterals;
using namespace uitest;
using namespace longpaste;

// A long paste into any answer box, and the Enter after it, hand the window back at once: an
// answer box takes no more than its bound, whatever is pasted, so no box and no tidy-up ever works
// on more than that. How long the steps take is measured by the benchmark (make bench).
namespace {

constexpr qsizetype megabyte = 1'000'000;

} // namespace

class TestLongText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProgram(); }
    void init() { m_watch.arm(); }
    void cleanup()
    {
        finishQuietly(m_watch);
        common::setRandomSource({});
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

// Each box, each kind of text: a megabyte is cut to what the box takes, with a beep; the window
// answers the Enter as usual, and the learner can empty the box and go on.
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
// to the brim with spaces makes the longest history a run can have, and the run ends as usual.
void TestLongText::historyOfLongAnswers()
{
    drawWordsInTurn();
    Form* form = open(u"tevu1"_s, 0);
    QVERIFY(form);
    auto* word = form->control<TextBox>(u"Text1"_s);
    auto* suffix = form->control<TextBox>(u"Text2"_s);
    auto* history = form->control<TextBox>(u"Text5"_s);
    for (int i = 1; i <= ex1::wordCount; ++i) {
        QCOMPARE(word->text(), ex1::bankWord(i));
        givePaddedAnswer(word, suffix, i);
        QCOMPARE(word->text().size(), TextBox::capacity);
        m_watch.take();
        enter(suffix);
    }
    QCOMPARE(m_watch.take().size(), 1); // the congratulation
    QVERIFY(history->text().size() > ex1::wordCount * TextBox::capacity);
    QVERIFY(
        history->text().endsWith(ex1::bankAnswer(ex1::wordCount).mid(ex1::bankWord(ex1::wordCount).size()) + u"; "_s));
}

QTEST_MAIN(TestLongText)
#include "tst_longtext.moc"
