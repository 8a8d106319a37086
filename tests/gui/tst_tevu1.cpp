// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/hungariankey.h"
#include "common/values.h"
#include "exercises/ex1/bank.h"
#include "exercises/ex1/tevu1.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

using namespace uitest;
using testsupport::rFor;

namespace {

// The words and forms of the bank, which the unit tests check word by word.
using ex1::wordCount;

// Words are numbered from 1 to wordCount, the same range that drawing() and bankOrder() use, so 0
// is not a valid index here.
QString word(int index)
{
    return ex1::bankWord(index);
}

QString form(int index)
{
    return ex1::bankAnswer(index);
}

// A source that gives r for the words listed, in turn, starting again after the last.
common::RandomSource drawing(const QList<int>& order)
{
    // Each index is turned into the random value that picks it from the range 1 to wordCount: {1,
    // 10, 28, 2} puts hajó, kanál, víz and then word 2 on show.
    QList<double> values;
    for (const int index : order)
        values.append(rFor(index, 1, wordCount));
    // wholeRuns() depends on the list starting again: its first run uses up all the values, and
    // the Restart then draws word 1 once more.
    return testsupport::ScriptedRandom::cycling(values);
}

// Both ends of the range are included and no index comes twice, so one pass through the list fills
// a complete run.
QList<int> bankOrder()
{
    QList<int> order;
    for (int i = 1; i <= wordCount; ++i)
        order.append(i);
    return order;
}

// The keys that type `text` into the suffix box, whose table turns some ASCII keys into letters.
QString suffixKeys(const QString& text)
{
    QString keys;
    // For each character the printable keys from 0x21 to 0x7E are tried against the box's table. A
    // character that no other key produces stands for itself, and so does a space, which lies
    // below the range. For example, "ó" becomes a backslash, while "val" can go through letter by
    // letter.
    for (const QChar c : text) {
        QChar key = c;
        for (char16_t a = 0x21; a < 0x7F; ++a) {
            if (common::suffixkey(QChar(a)) == c && QChar(a) != c)
                key = QChar(a);
        }
        keys.append(key);
    }
    return keys;
}

// Expected feedback is written with the same describe() that heard() applies to the real feedback,
// so the two lists can be compared as plain strings.
QString beep()
{
    return Feedback{Feedback::Beep}.describe();
}

// Each box this test expects is built here, and so is expected with the program's title and OK as
// its one button.
QString box(QMessageBox::Icon icon, const QString& text)
{
    return Feedback{Feedback::Box, icon, common::apptitle, text, QMessageBox::Ok}.describe();
}

QString wrong()
{
    return box(QMessageBox::Critical, QStringLiteral("It is wrong. Try again."));
}

QString accomplished()
{
    return box(QMessageBox::Information, QStringLiteral("You have accomplished the exercice. Congratulations."));
}

} // namespace

// Drives the window of exercise 1 through its controls, as a learner would. A test calls open()
// with the order of the words, works the boxes and buttons by name, and compares what heard()
// returns with the expected beeps and message boxes. The watcher, the random source and the window
// pointer are set up and cleared around each test, so no test depends on the one before.
class TestTevu1 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, while init() and cleanup() run around each
    // test function, and around each row of one that has data.
    void initTestCase() { setUpProgram(); }
    void init() { m_watch.arm(); }
    void cleanup();

    void opens();
    void controls_data();
    void controls();
    void wholeRuns();
    void answer_data();
    void answer();
    void history();
    void solution();
    void enterWithoutAWord();
    void enterHeldDown();
    void badInput_data();
    void badInput();

private:
    // Returns null if the window did not open as a Tevu1, which is why the tests wrap the call in
    // QVERIFY.
    Tevu1* open(const QList<int>& order);
    // Needs m_window, so it can be used only after open() has succeeded.
    TextBox* textBox(const char* name) const { return m_window->control<TextBox>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const { return m_window->control<QPushButton>(QString::fromLatin1(name)); }
    // Hands over the feedback gathered since the last call and empties the watcher. A check that
    // comes later therefore sees only what happened after this one.
    QStringList heard();
    void typeForm(int index);
    void answerRight(int index);

    ModalWatcher m_watch;
    // Points to the window that open() found; the test does not own it and never deletes it.
    Tevu1* m_window = nullptr;
};

void TestTevu1::cleanup()
{
    finishQuietly(m_watch);
    // An empty source replaces the script, so that the words listed by one test are not drawn in
    // the next.
    common::setRandomSource({});
    m_window = nullptr;
}

// Opens exercise 1 from the main menu, as a user does, with the words drawn in the order given.
Tevu1* TestTevu1::open(const QList<int>& order)
{
    // The source has to be in place before Start draws the first word; here it is set even before
    // the program starts.
    common::setRandomSource(drawing(order));
    startProgram();
    click(control<QPushButton>("alap", "AniButton1"));
    settle();
    // The cast gives null both when there is no such window and when it is of another class.
    m_window = qobject_cast<Tevu1*>(window("tevu1"));
    return m_window;
}

QStringList TestTevu1::heard()
{
    QStringList lines;
    for (const Feedback& feedback : m_watch.take())
        lines.append(feedback.describe());
    return lines;
}

// Types the form of the word on show: Backspace in the word box takes off what the stem loses,
// the suffix box gets the rest through its own keys.
void TestTevu1::typeForm(int index)
{
    // Splits the form where it first differs from the word. For "víz" and "vízzel" the shared part
    // is 3 characters long, so no Backspace is needed and "zel" goes into the suffix box. The
    // caller presses Enter itself.
    const QString base = word(index);
    const QString full = form(index);
    qsizetype common = 0;
    // Only the end of the word is tested, so the form must reach beyond the part that the two
    // share.
    while (common < base.size() && base.at(common) == full.at(common))
        ++common;
    focus(textBox("Text1"));
    // One Backspace for each character of the word after the shared part. They delete from the end
    // only if the caret stands there, so the word box must still hold the unedited word.
    for (qsizetype i = common; i < base.size(); ++i)
        QTest::keyClick(textBox("Text1"), Qt::Key_Backspace);
    focus(textBox("Text2"));
    type(textBox("Text2"), suffixKeys(full.mid(common)));
    // A failed QCOMPARE in a helper leaves the helper only; the calling test goes on but is marked
    // as failed.
    QCOMPARE(textBox("Text1")->text() + textBox("Text2")->text(), full);
}

void TestTevu1::answerRight(int index)
{
    // Makes sure that the draw has reached the expected word before it is answered, so that a slip
    // in the order shows up at once.
    QCOMPARE(textBox("Text1")->text(), word(index));
    // setText goes past the key tables, so the letters are given as they are. The form is cut at
    // the length of the word: "hajóval" becomes "hajó" and "val". A stem that changes inside that
    // length goes into the word box already changed.
    textBox("Text2")->setText(form(index).mid(word(index).size()));
    textBox("Text1")->setText(form(index).left(word(index).size()));
    click(button("Command2"));
}

void TestTevu1::opens()
{
    QVERIFY(open(bankOrder()));
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->windowTitle(), common::apptitle + QStringLiteral(": 1."));
    // The window's state and the tick in its menu are two separate things and have to agree.
    QVERIFY(!m_window->isTopmost());
    QVERIFY(!m_window->findChild<QAction*>("mnuOntop")->isChecked());
    // Enter in a text box reaches Next because Next is the default button; the tests that call
    // pressEnter() rely on this.
    QCOMPARE(m_window->defaultButton(), button("Command2"));
    // The tables are compared by address. They must differ between the two boxes: "ó" is typed
    // with "=" in the word box and with a backslash in the suffix box.
    QVERIFY(textBox("Text1")->keyTable() == &common::hungariankey);
    QVERIFY(textBox("Text2")->keyTable() == &common::suffixkey);
    QVERIFY(textBox("Text5")->isLocked());
    QCOMPARE(textBox("Text5")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(textBox("Text5")->isMultiLine() && textBox("Text1")->isMultiLine());
    QCOMPARE(textBox("Text1")->textAlignment(), Qt::AlignRight);
    for (const char* name : {"Text1", "Text2", "Text5"})
        QVERIFY2(textBox(name)->text().isEmpty(), name);
}

void TestTevu1::controls_data()
{
    // Each row gives the name of a control, its place in twips, its caption, and whether it is
    // enabled before Start. Next is the only disabled one, since there is no word to check yet.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Start") << "Command1" << twips(0, 0, 1215, 495) << "&Start" << true;
    QTest::newRow("Solution") << "Command12" << twips(2280, 0, 1095, 495) << "Sol&ution" << true;
    QTest::newRow("Next") << "Command2" << twips(3960, 4680, 1215, 495) << "&Next" << false;
    QTest::newRow("Label5") << "Label5" << twips(3360, 720, 1575, 735) << "Kivel? Mivel?" << true;
    QTest::newRow("Label2") << "Label2" << twips(120, 840, 4095, 495) << "1.  Put in the right endings:" << true;
    QTest::newRow("Label1") << "Label1" << twips(5160, 840, 1575, 495) << "  -val, -vel" << true;
    QTest::newRow("history") << "Text5" << twips(240, 1560, 8775, 2415) << "" << true;
    QTest::newRow("word box") << "Text1" << twips(2400, 4080, 2775, 450) << "" << true;
    QTest::newRow("suffix box") << "Text2" << twips(5160, 4080, 975, 435) << "" << true;
}

void TestTevu1::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QVERIFY(open(bankOrder()));
    QWidget* widget = m_window->control(name);
    QVERIFY(widget);
    // geometry() is relative to the parent, so the parent has to be the client area for the
    // comparison to mean anything.
    QCOMPARE(widget->parentWidget(), m_window->client());
    QCOMPARE(widget->geometry(), rect);
    // The qualified name is needed because the fetched column, also called text, hides the
    // function.
    QCOMPARE(uitest::text(widget), text);
    QCOMPARE(widget->isEnabled(), enabled);
    QVERIFY(widget->isVisible());
}

// Two runs of 35 words in the bank's order, with wrong answers in between; the second run
// follows a Restart and starts with the same word.
void TestTevu1::wholeRuns()
{
    QVERIFY(open(bankOrder()));
    click(button("Command1"));
    QVERIFY(!button("Command1")->isEnabled());
    QVERIFY(button("Command2")->isEnabled());
    QCOMPARE(m_window->focusWidget(), textBox("Text2"));

    QString expectedHistory;
    for (int i = 1; i <= wordCount; ++i) {
        QCOMPARE(textBox("Text1")->text(), word(i));
        // Words 6, 12, 18, 24 and 30 get a wrong answer before the right one.
        if (i % 6 == 0) {
            // A wrong ending once the stem is edited: only the suffix box is emptied.
            typeForm(i);
            // One more key after the complete form spoils an answer that would otherwise be taken.
            type(textBox("Text2"), QStringLiteral("x"));
            const QString edited = textBox("Text1")->text();
            pressEnter(textBox("Text2"));
            QCOMPARE(heard(), QStringList({beep(), wrong()}));
            QCOMPARE(textBox("Text1")->text(), edited);
            QVERIFY(textBox("Text2")->text().isEmpty());
            // typeForm() counts its Backspaces from the whole word. On the stem it has already
            // shortened it would delete too much, so the word is put back first.
            textBox("Text1")->setText(word(i));
        }
        typeForm(i);
        pressEnter(textBox("Text2"));
        expectedHistory += form(i) + QStringLiteral("; ");
        QCOMPARE(textBox("Text5")->text(), expectedHistory);
        // After the last word the message of success is waiting. heard() would take it away here,
        // so the last round skips these checks and leaves the message for the one below the loop.
        if (i < wordCount) {
            QVERIFY(heard().isEmpty());
            QVERIFY(textBox("Text2")->text().isEmpty());
            QCOMPARE(m_window->focusWidget(), textBox("Text2"));
        }
    }
    QCOMPARE(heard(), QStringList{accomplished()});
    QVERIFY(!button("Command2")->isEnabled());
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(button("Command1")->text(), QStringLiteral("Restart"));
    QCOMPARE(m_window->focusWidget(), button("Command1"));
    QVERIFY(textBox("Text1")->text().isEmpty());
    QVERIFY(textBox("Text2")->text().isEmpty());

    // Restart: the history goes, and a new run of 35 words begins.
    click(button("Command1"));
    QVERIFY(textBox("Text5")->text().isEmpty());
    // The script has started again from its first value, so the same word comes up.
    QCOMPARE(textBox("Text1")->text(), word(1));
    QCOMPARE(button("Command1")->text(), QStringLiteral("Restart"));
    // This run is answered with setText and Next instead of keys and Enter, and must still leave
    // the same history.
    for (int i = 1; i <= wordCount; ++i)
        answerRight(i);
    QCOMPARE(heard(), QStringList{accomplished()});
    QCOMPARE(textBox("Text5")->text(), expectedHistory);
    QCOMPARE(button("Command1")->text(), QStringLiteral("Restart"));
    QVERIFY(button("Command1")->isEnabled() && !button("Command2")->isEnabled());
}

void TestTevu1::answer_data()
{
    // The keys are those pressed, before the box's table turns them into letters: "haj=val" in the
    // word box reads "hajóval".
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("wordKeys"); // typed over the whole word box; empty leaves the word
    QTest::addColumn<QString>("suffixKeys");
    QTest::addColumn<bool>("right");

    QTest::newRow("ending in the suffix box") << 1 << ""
                                              << "val" << true;
    QTest::newRow("whole form in the word box") << 1 << "haj=val"
                                                << "" << true;
    QTest::newRow("stem edited with the letter keys") << 3 << "burgony'"
                                                      << "val" << true;
    // The two boxes are joined before they are compared, so the cut may fall anywhere: "autóbu"
    // and "sszal" give "autóbusszal".
    QTest::newRow("split inside the stem") << 13 << "aut=bu"
                                           << "sszal" << true;
    // Spaces are taken off each part and not just off the joined text; otherwise "kanál " and "
    // lal " would keep a gap in the middle.
    QTest::newRow("spaces around both parts") << 10 << "  kan'l "
                                              << "  lal " << true;
    QTest::newRow("ó typed with the suffix box's own key") << 1 << "haj"
                                                           << "\\val" << true;
    QTest::newRow("capital letter") << 1 << "Haj="
                                    << "val" << false;
    // "=" stands for "ó" only in the word box's table, so here it does not complete the stem.
    QTest::newRow("the word box's key in the suffix box") << 1 << "haj"
                                                          << "=val" << false;
    QTest::newRow("wrong vowel") << 1 << ""
                                 << "vel" << false;
    QTest::newRow("stem not lengthened") << 7 << ""
                                         << "'val" << false;
    QTest::newRow("space inside") << 1 << ""
                                  << "v al" << false;
    // With an empty suffix the bare word "hajó" is judged, and it is not the form.
    QTest::newRow("nothing typed") << 1 << ""
                                   << "" << false;
}

void TestTevu1::answer()
{
    QFETCH(int, index);
    QFETCH(QString, wordKeys);
    QFETCH(QString, suffixKeys);
    QFETCH(bool, right);
    // Word 2 is drawn second and is in no row as the first word, so its appearance proves that the
    // answer was taken.
    QVERIFY(open({index, 2}));
    click(button("Command1"));
    QCOMPARE(textBox("Text1")->text(), word(index));
    if (!wordKeys.isEmpty()) {
        focus(textBox("Text1"));
        // Select-all makes the first key typed replace the word on show; without it the keys would
        // be added to the word.
        QTest::keyClick(textBox("Text1"), Qt::Key_A, Qt::ControlModifier);
        type(textBox("Text1"), wordKeys);
    }
    focus(textBox("Text2"));
    type(textBox("Text2"), suffixKeys);
    // Both texts are read before Enter, because a right answer replaces the word and empties the
    // suffix box.
    const QString typedWord = textBox("Text1")->text();
    const QString typedSuffix = textBox("Text2")->text();
    pressEnter(textBox("Text2"));

    if (right) {
        QVERIFY(heard().isEmpty());
        // The word box enters the history with its spaces, but the suffix without them: the row
        // with spaces gives "  kanál lal; ".
        QCOMPARE(textBox("Text5")->text(), typedWord + typedSuffix.trimmed() + QStringLiteral("; "));
        QCOMPARE(textBox("Text1")->text(), word(2));
        QVERIFY(textBox("Text2")->text().isEmpty());
    } else {
        QCOMPARE(heard(), QStringList({beep(), wrong()}));
        QVERIFY(textBox("Text5")->text().isEmpty());
        QCOMPARE(textBox("Text1")->text(), typedWord);
        QVERIFY(textBox("Text2")->text().isEmpty());
        QVERIFY(button("Command2")->isEnabled());
        // The same word stays: its form is still the one accepted.
        textBox("Text1")->setText(form(index));
        // The suffix box is empty after the wrong answer, so the whole form in the word box is
        // enough.
        click(button("Command2"));
        QVERIFY(heard().isEmpty());
        QCOMPARE(textBox("Text1")->text(), word(2));
    }
}

// Each entry is the word box as it stood and the suffix without its spaces, then "; ".
void TestTevu1::history()
{
    // The fourth word is there only so that the run still has a word on show after three answers.
    QVERIFY(open({1, 10, 28, 2}));
    click(button("Command1"));
    focus(textBox("Text2"));
    type(textBox("Text2"), QStringLiteral("val"));
    pressEnter(textBox("Text2"));
    QCOMPARE(textBox("Text1")->text(), QStringLiteral("kanál"));
    type(textBox("Text2"), QStringLiteral(" lal "));
    pressEnter(textBox("Text2"));
    QCOMPARE(textBox("Text1")->text(), QStringLiteral("víz"));
    focus(textBox("Text1"));
    // The ending goes straight behind "víz" in the word box, and Enter is pressed there too:
    // either box can send the answer.
    type(textBox("Text1"), QStringLiteral("zel"));
    pressEnter(textBox("Text1"));
    QVERIFY(heard().isEmpty());
    QCOMPARE(textBox("Text5")->text(), QStringLiteral("hajóval; kanállal; vízzel; "));

    // The history is read-only.
    focus(textBox("Text5"));
    type(textBox("Text5"), QStringLiteral("abc"));
    QCOMPARE(textBox("Text5")->text(), QStringLiteral("hajóval; kanállal; vízzel; "));
}

// Solution shows the form only while a word is on show, and then puts the caret at the end of
// the word box; nothing else changes.
void TestTevu1::solution()
{
    QVERIFY(open(bankOrder()));
    focus(textBox("Text2"));
    // No run has started, so there is no form to show and the click stays silent.
    click(button("Command12"));
    QVERIFY(heard().isEmpty());

    click(button("Command1"));
    focus(textBox("Text2"));
    type(textBox("Text2"), QStringLiteral("vel"));
    click(button("Command12"));
    QCOMPARE(heard(), QStringList{box(QMessageBox::Warning, QStringLiteral("The correct solution is: hajóval"))});
    // The window gets the keyboard back when the box closes, and the word box has the focus.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // QApplication::focusWidget() is null while no window of the program is active, hence the wait
    // above. The window's own focusWidget() has no such need.
    QCOMPARE(QApplication::focusWidget(), textBox("Text1"));
    // The caret position counts characters, so 4 is the end of "hajó".
    QCOMPARE(textBox("Text1")->caretPosition(), 4);
    QCOMPARE(textBox("Text1")->text(), QStringLiteral("hajó"));
    QCOMPARE(textBox("Text2")->text(), QStringLiteral("vel"));
    QVERIFY(button("Command2")->isEnabled());

    // The word is not counted: the run still needs all 35 right answers.
    for (int i = 1; i <= wordCount; ++i)
        answerRight(i);
    QCOMPARE(heard(), QStringList{accomplished()});
    click(button("Command12"));
    QVERIFY(heard().isEmpty());
    QCOMPARE(m_window->focusWidget(), button("Command12")); // the click's own focus, no more
}

// Enter presses Next only while it is enabled; a focused Start button takes Enter itself.
void TestTevu1::enterWithoutAWord()
{
    QVERIFY(open(bankOrder()));
    focus(textBox("Text1"));
    type(textBox("Text1"), QStringLiteral("haj=val"));
    // Next is the default button but still disabled, so Enter has nothing to press and the typed
    // text stays.
    pressEnter(textBox("Text1"));
    focus(textBox("Text2"));
    pressEnter(textBox("Text2"));
    QVERIFY(heard().isEmpty());
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(textBox("Text1")->text(), QStringLiteral("hajóval"));
    QVERIFY(textBox("Text5")->text().isEmpty());

    click(button("Command1"));
    for (int i = 1; i <= wordCount; ++i)
        answerRight(i);
    QCOMPARE(heard(), QStringList{accomplished()});
    // Once the run is complete Next is disabled again; a further Enter must not add an entry to
    // this text.
    const QString history = textBox("Text5")->text();
    focus(textBox("Text2"));
    pressEnter(textBox("Text2"));
    QVERIFY(heard().isEmpty());
    QCOMPARE(textBox("Text5")->text(), history);
    QVERIFY(button("Command1")->isEnabled());
}

// Enter held down: the first press takes the right answer, the repeats find an empty suffix box.
void TestTevu1::enterHeldDown()
{
    QVERIFY(open(bankOrder()));
    click(button("Command1"));
    focus(textBox("Text2"));
    type(textBox("Text2"), QStringLiteral("val"));
    for (int i = 0; i < 5; ++i) {
        // The last argument marks every press but the first as an automatic repeat. No release
        // comes in between, just as with a key that is kept down.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), i > 0);
        QApplication::sendEvent(textBox("Text2"), &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(textBox("Text2"), &release);
    QStringList expected;
    // Five presses make one right answer and four wrong ones, so eight entries are expected: a
    // beep and a box for each repeat.
    for (int i = 1; i < 5; ++i)
        expected << beep() << wrong();
    QCOMPARE(heard(), expected);
    QCOMPARE(textBox("Text5")->text(), QStringLiteral("hajóval; "));
    QCOMPARE(textBox("Text1")->text(), word(2));
    QVERIFY(textBox("Text2")->text().isEmpty());
}

void TestTevu1::badInput_data()
{
    QTest::addColumn<QString>("into");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("typed"); // each sent as one key event, as an input method may
    QTest::addColumn<bool>("right");

    // Collects the control characters from 1 to 0x1F; NUL is left out.
    QString controls;
    for (char16_t c = 1; c < 0x20; ++c)
        controls.append(QChar(c));
    // Adds DEL, a zero-width space, a byte order mark, a code point that is not a character, and
    // half of a surrogate pair.
    controls += QChar(0x7F) + QStringLiteral("\u200B\uFEFF") + QChar(0xFFFE) + QChar(0xD800);
    QString sentences;
    for (int i = 0; i < 10000; ++i)
        sentences += QStringLiteral("A hajóval megyünk. ");

    // The right form occurs in each of the 10000 sentences, 190000 characters in all, but the box
    // as a whole must match.
    QTest::newRow("very long paste") << "Text1" << sentences << QStringList() << false;
    QTest::newRow("long word without a break") << "Text2" << QString(20000, u'x') << QStringList() << false;
    QTest::newRow("pasted control characters") << "Text2" << controls << QStringList() << false;
    QTest::newRow("typed control characters and emoji")
        << "Text1" << QString() << QStringList{"\x01", "\x1b", "\x7f", "🙂", "\u0301"} << false;
    QTest::newRow("emoji after the ending") << "Text2" << QStringLiteral("val🙂") << QStringList() << false;
    QTest::newRow("paragraph") << "Text1" << QStringLiteral("Ez egy hajó.\nA hajóval\n\nmegyünk.") << QStringList()
                               << false;
    // Spaces around the ending are forgiven, a line break is not.
    QTest::newRow("ending and a line break") << "Text2" << QStringLiteral("val\n") << QStringList() << false;
    // The spaces and "val" together fill the box exactly to its capacity, so nothing is cut off
    // and there is no beep.
    QTest::newRow("ending after many spaces")
        << "Text2" << QString(TextBox::capacity - 3, u' ') + QStringLiteral("val") << QStringList() << true;
}

// Whatever is pasted or typed, the run goes on: the word stays until its form is given.
void TestTevu1::badInput()
{
    QFETCH(QString, into);
    QFETCH(QString, pasted);
    QFETCH(QStringList, typed);
    QFETCH(bool, right);
    QVERIFY(open(bankOrder()));
    click(button("Command1"));
    TextBox* target = m_window->control<TextBox>(into);
    focus(target);
    target->moveCaretToEnd();
    if (!pasted.isEmpty()) {
        // The text goes through the clipboard and Ctrl+V so that the box's own paste handling is
        // tested, which setText would go round.
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!target->text().isEmpty());
        // What does not fit the box is left out, with a beep.
        if (pasted.size() > TextBox::capacity)
            QCOMPARE(heard(), QStringList({beep()}));
    }
    for (const QString& text : typed) {
        // The key code is unknown, so the box can only go by the text of the event.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    pressEnter(target);
    if (right) {
        QVERIFY(heard().isEmpty());
        QCOMPARE(textBox("Text5")->text(), QStringLiteral("hajóval; "));
        QCOMPARE(textBox("Text1")->text(), word(2));
        return;
    }
    // The list must match exactly, so any extra beep or box caused by the typed characters would
    // show here.
    QCOMPARE(heard(), QStringList({beep(), wrong()}));
    QVERIFY(textBox("Text2")->text().isEmpty());
    QVERIFY(button("Command2")->isEnabled());
    textBox("Text1")->setText(QStringLiteral("hajó"));
    textBox("Text2")->setText(QStringLiteral("val"));
    // Both boxes have been given the parts of "hajóval" again; that this is accepted shows that
    // word 1 was still the one asked for.
    click(button("Command2"));
    QVERIFY(heard().isEmpty());
    QCOMPARE(textBox("Text5")->text(), QStringLiteral("hajóval; "));
    QCOMPARE(textBox("Text1")->text(), word(2));
}

// Supplies main() with a QApplication. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestTevu1)
#include "tst_tevu1.moc"
