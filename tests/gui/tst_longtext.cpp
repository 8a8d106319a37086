// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registry.h"
#include "common/markruns.h"
#include "exercises/ex1/bank.h"
#include "exercises/ex1/tevu1.h"
#include "support/longpaste.h"
#include "support/uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTextBlock>
#include <QTextLayout>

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
    void everyTypedCharacterCounts_data();
    void everyTypedCharacterCounts();
    void composedTextIsBounded();
    void rowsOfMarks_data();
    void rowsOfMarks();
    void historyOfLongAnswers();

private:
    // A gap of exercise 5, in a run, holding `text` with the caret at `caret`.
    TextBox* gapHolding(const QString& text, int caret);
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

TextBox* TestLongText::gapHolding(const QString& text, int caret)
{
    Form* form = open(u"tevu5"_s, 0);
    if (!form)
        return nullptr;
    auto* gap = form->control<TextBox>(u"Text1(1)"_s);
    gap->setText(text);
    focus(gap);
    QTextCursor cursor = gap->textCursor();
    cursor.setPosition(caret);
    gap->setTextCursor(cursor);
    return gap;
}

// Whatever a key gives goes against the bound, not only printable letters: a full box takes none
// of it, with a beep, and a box with room takes it as usual.
void TestLongText::everyTypedCharacterCounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("zero-width space") << u"\u200b"_s << int(Qt::NoModifier);
    QTest::newRow("right-to-left mark") << u"\u200f"_s << int(Qt::NoModifier);
    QTest::newRow("zero-width non-joiner with Ctrl+Shift")
        << u"\u200c"_s << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("private use") << u"\ue000"_s << int(Qt::NoModifier);
    QTest::newRow("emoji, two code units") << u"😀"_s << int(Qt::NoModifier);
    QTest::newRow("letter") << u"x"_s << int(Qt::NoModifier);
}

void TestLongText::everyTypedCharacterCounts()
{
    QFETCH(QString, typed);
    QFETCH(int, modifiers);
    const QString room = u"a"_s.repeated(TextBox::capacity - typed.size());
    TextBox* gap = gapHolding(room, int(room.size()));
    QVERIFY(gap);
    const auto press = [&] {
        QTest::sendKeyEvent(QTest::Click, gap, Qt::Key_unknown, typed, Qt::KeyboardModifiers(modifiers));
    };
    press();
    QCOMPARE(gap->text(), room + typed);
    QVERIFY(m_watch.take().isEmpty());
    for (int i = 0; i < 3; ++i)
        press();
    QCOMPARE(gap->text(), room + typed);
    QCOMPARE(m_watch.take().size(), 3);
}

// An input method's text still being composed is laid out in the box like typed text: it is bounded
// by the room the committed text leaves, and what it says of its caret and formats stays within it.
void TestLongText::composedTextIsBounded()
{
    TextBox* gap = gapHolding(u"a"_s.repeated(TextBox::capacity - 10), TextBox::capacity - 10);
    QVERIFY(gap);
    const auto preeditShown = [gap] { return gap->textCursor().block().layout()->preeditAreaText(); };
    const QString composed = u"k"_s.repeated(100'000);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QInputMethodEvent compose(composed, {{QInputMethodEvent::TextFormat, 0, int(composed.size()), underline},
                                         {QInputMethodEvent::Cursor, int(composed.size()), 1, {}}});
    QApplication::sendEvent(gap, &compose);
    QCOMPARE(preeditShown(), u"k"_s.repeated(10));
    QCOMPARE(m_watch.take().size(), 1);

    // A commit and the next composition share the room.
    QInputMethodEvent commit(composed, {});
    commit.setCommitString(u"xyz"_s);
    QApplication::sendEvent(gap, &commit);
    QVERIFY(gap->text().endsWith(u"axyz"_s));
    QCOMPARE(preeditShown(), u"k"_s.repeated(7));
    QCOMPARE(m_watch.take().size(), 1);

    QInputMethodEvent done(QString(), {});
    done.setCommitString(u"kk"_s);
    QApplication::sendEvent(gap, &done);
    QVERIFY(gap->text().endsWith(u"xyzkk"_s));
    QVERIFY(preeditShown().isEmpty());
    QVERIFY(m_watch.take().isEmpty());
}

// A letter carries no more than a row of marks, however they come: typed, pasted, before or
// after marks already there; a new letter starts a new row.
void TestLongText::rowsOfMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    const QString acute = u"\u0301"_s;
    const QString full = u"a"_s + acute.repeated(common::maxMarksInRow);
    QTest::newRow("a long row pasted") << QString() << 0 << u"a"_s + acute.repeated(100) + u"b"_s << full + u"b"_s;
    QTest::newRow("pasted onto a row") << u"a"_s + acute.repeated(20) << 21 << acute.repeated(20) << full;
    QTest::newRow("pasted before a row") << u"a"_s + acute.repeated(20) << 1 << acute.repeated(20) << full;
    QTest::newRow("rows of letters and marks")
        << QString() << 0 << (u"a"_s + acute.repeated(40)).repeated(3) << full.repeated(3);
    QTest::newRow("joiners and skin tones count")
        << QString() << 0 << u"👍"_s + u"\U0001F3FB\u200d"_s.repeated(20) + u"x"_s
        << u"👍"_s + u"\U0001F3FB\u200d"_s.repeated(15) + u"x"_s;
    QTest::newRow("a full row, a new letter") << full << int(full.size()) << u"b"_s + acute << full + u"b"_s + acute;
    // Cut at the room, the pasted text ends in the middle of a row, which goes on into the marks
    // after the caret.
    const QString filler = u"x"_s.repeated(TextBox::capacity - 96) + u"a"_s;
    QTest::newRow("a cut row before marks") << filler + acute.repeated(20) << int(filler.size())
                                            << u"b"_s.repeated(50) + u"c"_s + acute.repeated(30) + u"dddd"_s
                                            << filler + u"b"_s.repeated(50) + u"c"_s + acute.repeated(30);
}

void TestLongText::rowsOfMarks()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    TextBox* gap = gapHolding(text, caret);
    QVERIFY(gap);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(gap, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(gap->text(), expected);
    QCOMPARE(m_watch.take().size(), expected.size() - text.size() == pasted.size() ? 0 : 1);
    // A mark typed where the row is full is left out too.
    if (common::trailingMarks(gap->text()) == common::maxMarksInRow) {
        gap->moveCaretToEnd();
        QTest::sendKeyEvent(QTest::Click, gap, Qt::Key_unknown, u"\u0301"_s, Qt::NoModifier);
        QCOMPARE(gap->text(), expected);
        QCOMPARE(m_watch.take().size(), 1);
    }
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
