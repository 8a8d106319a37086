// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/values.h"
#include "exercises/ex6/tevu6.h"
#include "support/uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>

using namespace uitest;

namespace {

// Expected final text of each gap, indexed by gap number. Each entry is the whole content of the
// box and not only the missing ending: gap 4 starts as "sonka" and must end as "sonkával". The
// strings are written out here, apart from the exercise's own data, so a changed key in the
// program makes these tests fail.
const char* const keys[ex6::gapCount] = {"ok",  "nek",  "nek", "nak", "sonkával", "tal", "kolbásszal",
                                         "t",   "teát", "et",  "t",   "nek",      "val", "rizzsel",
                                         "kel", "t",    "öt",  "nak", "ik",       "be",  "ik"};

// Decodes from UTF-8 because the accented letters take more than one byte. There is no range
// check: gap must lie between 0 and gapCount - 1.
QString key(int gap)
{
    return QString::fromUtf8(keys[gap]);
}

} // namespace

// Drives the exercise window the way a user would, with keys, clicks and focus changes, and
// compares what the user gets back. Qt Test calls init() and cleanup() around every test function
// and every data row, so each case starts from a newly opened window in the state before Start.
// Message boxes and beeps end up in m_watch; a test reads them with take(), expectWrong() or
// expectNothing(), and each such read empties the list, so the next check sees only later
// feedback. Slots ending in _data supply the rows for the slot of the same name.
class TestTevu6 : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, while init() runs before each one.
    void initTestCase() { setUpProgram(); }
    void init();
    void cleanup();

    void layout();
    void tabOrder();
    void everyGap_data();
    void everyGap();
    void wholeRunByEnterAndRestart();
    void wholeRunByLeavingGaps();
    void enterOnUnchangedGap();
    void wrongThenEnterWithoutChange();
    void wrongWhenLeaving();
    void wrapFromLastGap_data();
    void wrapFromLastGap();
    void f1AndSolution();
    void solutionJudgesPendingChange_data();
    void solutionJudgesPendingChange();
    void helpAndCharGiveFocusBack();
    void lettersOnlyDuringRun();
    void badInputNeverBreaksTheRun();
    void leavingMidRunGivesReadyState();

private:
    Tevu6* open();
    // The gaps form one control array named "Text2", and the index is the gap number used in keys.
    TextBox* gap(int index) const { return m_window->control<TextBox>("Text2", index); }
    QPushButton* button(const char* name) const { return m_window->control<QPushButton>(QString::fromLatin1(name)); }
    void start();
    void typeKeys(TextBox* box, const QString& keys);
    void answer(int index, const QString& typed);
    void expectWrong();
    void expectNothing();

    ModalWatcher m_watch;
    // Valid from init() to cleanup(). The test never deletes it, and
    // leavingMidRunGivesReadyState() points it at a second window after the first has closed.
    Tevu6* m_window = nullptr;
};

void TestTevu6::init()
{
    // The watcher is armed before the program opens, so feedback given while the window comes up
    // is caught too.
    m_watch.arm();
    m_window = open();
    // open() reports its failures as null. A failure here keeps Qt Test from running the test
    // function, which would otherwise use a null window.
    QVERIFY(m_window);
}

void TestTevu6::cleanup()
{
    finishQuietly(m_watch);
    m_window = nullptr;
}

// Starts the program, goes through the button on "alap" that leads to this exercise, and returns
// the window, or null when it is not a Tevu6 or does not become active.
Tevu6* TestTevu6::open()
{
    startProgram();
    click(control<QPushButton>("alap", "AniPushButton3"));
    settle();
    // The qualified name is needed: the local variable window is already in scope in its own
    // initializer and hides the function.
    auto* window = qobject_cast<Tevu6*>(uitest::window("tevu6"));
    if (window) {
        window->activateWindow();
        // Key and focus checks depend on an active window, so one that never gets activated counts
        // as a failure to open.
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
    }
    return window;
}

// Begins or restarts a run; Command1 stays disabled while the run lasts. As in the other helpers,
// a failed QVERIFY returns only from this function: the test is marked as failed, but its caller
// carries on.
void TestTevu6::start()
{
    click(button("Command1"));
    QVERIFY(m_window->run().running());
    QVERIFY(!button("Command1")->isEnabled());
}

// Types keys as a user does on an English keyboard: a Hungarian letter is typed with the key
// that stands for it, and a backspace character is the Backspace key.
void TestTevu6::typeKeys(TextBox* box, const QString& keys)
{
    // The two strings are parallel: the letter at position n is typed with the key at position n.
    // For example "öt" finds ö at position 4, which is the key 0, and then sends t unchanged.
    // Adding a letter to one string requires its key at the same place in the other.
    const QString letters = QStringLiteral("áéíóöőúüű");
    const char englishKeys[] = "';`=0[]-\\";
    // Characters outside the table are sent as they are, so callers may also pass the raw English
    // keys, as everyGap_data() does with "\b'val".
    for (const QChar c : keys) {
        if (c == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (const qsizetype at = letters.indexOf(c); at >= 0)
            QTest::keyClicks(box, QString(QChar::fromLatin1(englishKeys[at])));
        else
            QTest::keyClicks(box, QString(c));
    }
}

// Does not clear the box first: the keys are added to the text already there. An empty string
// therefore just presses Enter on the present content.
void TestTevu6::answer(int index, const QString& typed)
{
    focus(gap(index));
    typeKeys(gap(index), typed);
    pressEnter(gap(index));
}

// Expects exactly one beep followed by one error box, in that order. Further feedback, such as a
// second judgement of the same answer, fails the size check, which also guards the indexing below
// it.
void TestTevu6::expectWrong()
{
    const QList<Feedback> heard = m_watch.take();
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard[0].type, Feedback::Beep);
    QCOMPARE(heard[1].icon, QMessageBox::Critical);
    QCOMPARE(heard[1].title, common::apptitle);
    QCOMPARE(heard[1].text, QStringLiteral("It is wrong. Try again."));
    QCOMPARE(heard[1].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestTevu6::expectNothing()
{
    const QList<Feedback> heard = m_watch.take();
    // first() must not be called on an empty list, so the message falls back to an empty string in
    // the passing case.
    QVERIFY2(heard.isEmpty(), qPrintable(heard.isEmpty() ? QString() : heard.first().describe()));
}

void TestTevu6::layout()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("tevu6"));
    QCOMPARE(m_window->windowTitle(), common::apptitle + ": 6.");
    QWidget* client = m_window->client();
    // Sizes are given in twips, at 15 to the pixel: 9210 / 15 is 614 pixels.
    QCOMPARE(client->width(), 9210 / 15);
    QCOMPARE(m_window->control<QLabel>("Label1")->text(), QStringLiteral("6. Fill in the gaps:"));
    QCOMPARE(m_window->control("Label1")->geometry(), twips(120, 600, 2535, 375));
    QCOMPARE(button("Command1")->text(), QStringLiteral("&Start"));
    QCOMPARE(button("Command1")->geometry(), twips(0, 0, 1215, 495));
    QCOMPARE(button("Command13")->text(), QStringLiteral("Sol&ution"));
    QCOMPARE(button("Command13")->geometry(), twips(2160, 0, 1095, 495));
    QCOMPARE(m_window->defaultButton(), button("Command8"));
    QCOMPARE(button("Command8")->geometry(), twips(6360, 120, 375, 375));
    QCOMPARE(button("Command9")->geometry(), twips(9120, 0, 135, 375));
    QVERIFY(button("Command9")->text().isEmpty());

    // Next and the wrap button are there but covered: "&1" and "&6" are what the user sees.
    QVERIFY(button("Command8")->isVisible() && button("Command9")->isVisible());
    // childAt() returns the topmost visible child at a point, so getting Command12 at the centre
    // of Command8 proves that the one covers the other.
    QCOMPARE(client->childAt(button("Command8")->geometry().center()), button("Command12"));
    // Command9 starts at pixel 608 and is 9 wide, which takes it past the client's edge at 614.
    // Only the part inside is used to find what lies on top of it.
    const QRect wrapInside = button("Command9")->geometry() & client->rect();
    QCOMPARE(client->childAt(wrapInside.center()), button("Command2"));

    for (int i = 0; i < 30; ++i) {
        auto* piece = m_window->control<TextBox>("Text1", i);
        QVERIFY2(piece, qPrintable(QString::number(i)));
        // The fixed pieces of text are disabled text boxes, so the user can neither edit them nor
        // tab into them.
        QVERIFY(!piece->isEnabled() && piece->isMultiLine() && !piece->text().isEmpty());
        QCOMPARE(piece->geometry().height(), 420 / 15);
        QCOMPARE(piece->palette().color(QPalette::Base), QColor(255, 255, 255));
        QVERIFY(client->rect().contains(piece->geometry()));
    }
    QCOMPARE(m_window->control<TextBox>("Text1", 23)->text(),
             QStringLiteral(". Este majdnem mindenki otthon vacsoráz"));
    QCOMPARE(m_window->control("Text1", 29)->geometry(), twips(6240, 2880, 255, 420));
    QCOMPARE(m_window->control<TextBox>("Text1", 0)->textAlignment(), Qt::AlignRight);
    QCOMPARE(m_window->control<TextBox>("Text1", 1)->textAlignment(), Qt::AlignHCenter);

    for (int i = 0; i < ex6::gapCount; ++i) {
        QVERIFY(gap(i) && gap(i)->isEnabled() && gap(i)->isMultiLine());
        QCOMPARE(gap(i)->property("tag").toString(), QString::number(i));
        QCOMPARE(gap(i)->palette().color(QPalette::Base), QColor(0xD0, 0xC0, 0xC0));
        QCOMPARE(gap(i)->font().bold(), true);
        QCOMPARE(gap(i)->text(), ex6::presetText(i));
        // Before Start the key table is off, and keys such as ' and 0 enter themselves.
        QVERIFY(!gap(i)->keyTable());
    }
    QCOMPARE(gap(4)->text(), QStringLiteral("sonka"));
    QCOMPARE(gap(6)->text(), QStringLiteral("kolbász"));
    QCOMPARE(gap(13)->geometry(), twips(6480, 2880, 1335, 420));
    QCOMPARE(gap(13)->textAlignment(), Qt::AlignHCenter);
    QCOMPARE(gap(20)->geometry(), twips(6000, 4320, 615, 420));
    QCOMPARE(gap(20)->textAlignment(), Qt::AlignLeft);
}

// Walks the window's focus chain once round from Command1 and compares the names found with the
// expected order.
void TestTevu6::tabOrder()
{
    QStringList expected{"Command1"};
    for (int i = 0; i < ex6::gapCount; ++i)
        expected << QStringLiteral("Text2(%1)").arg(i);
    // Command9 comes straight after the last gap and before Command3. wrapFromLastGap() relies on
    // this place: Tab from gap 20 and Shift+Tab from Command3 both lead to it.
    expected << "Command9"
             << "Command3"
             << "Command4"
             << "Command12"
             << "Command5"
             << "Command6"
             << "Command10"
             << "Command7"
             << "Command2"
             << "Command11"
             << "Command8"
             << "Command13";
    QStringList chain;
    QWidget* w = button("Command1");
    // The chain is a ring that ends where it starts, so the test has to come after the step; a
    // plain while loop would stop at once.
    do {
        const bool piece = w->objectName().startsWith("Text1(");
        // The chain also holds inner widgets, such as the viewports of the text boxes, which the
        // parent check drops. The Text1 pieces are left out because Tab passes over disabled
        // widgets.
        if (w->focusPolicy() & Qt::TabFocus && w->parentWidget() == m_window->client() && !piece)
            chain << w->objectName();
        w = w->nextInFocusChain();
    } while (w != button("Command1"));
    QCOMPARE(chain, expected);
}

// One row per gap, holding just the keystrokes that turn the preset into the key. For gap 6,
// "\bszal" removes the z of "kolbász" and adds "szal", which gives "kolbásszal".
void TestTevu6::everyGap_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    // Keys of an English keyboard; a backspace character is the Backspace key. The presets are
    // edited: "sonka" loses its last letter for "ával", "tea" its "a" for "át".
    const char* const typed[ex6::gapCount] = {"ok",  "nek",  "nek", "nak", "\b'val", "tal", "\bszal",
                                              "t",   "\b't", "et",  "t",   "nek",    "val", "\bzsel",
                                              "kel", "t",    "0t",  "nak", "ik",     "be",  "ik"};
    for (int i = 0; i < ex6::gapCount; ++i)
        QTest::addRow("gap %d", i) << i << QString::fromUtf8(typed[i]);
}

void TestTevu6::everyGap()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    start();
    focus(gap(index));
    // Asking for the hint first also shows that F1 does not spoil the gap: the answer typed
    // afterwards is still accepted.
    QTest::keyClick(gap(index), Qt::Key_F1);
    const QList<Feedback> hint = m_watch.take();
    QCOMPARE(hint.size(), 1);
    QCOMPARE(hint[0].icon, QMessageBox::Information);
    QCOMPARE(hint[0].text, "The correct form is:  " + key(index));

    focus(gap(index));
    // The caret must be at the end of the preset, since the backspace in some rows has to remove
    // its last letter.
    QCOMPARE(gap(index)->caretPosition(), gap(index)->text().size());
    typeKeys(gap(index), typed);
    QCOMPARE(gap(index)->text(), key(index));
    pressEnter(gap(index));
    expectNothing();
    QVERIFY(!gap(index)->isEnabled());
    QCOMPARE(m_window->run().gapsdone(), 1);
    // The focus goes on to the next gap; from the last one it wraps round to gap 0.
    const int next = index == 20 ? 0 : index + 1;
    QCOMPARE(m_window->focusWidget(), gap(next));
    QCOMPARE(m_window->run().curgap(), next);
}

void TestTevu6::wholeRunByEnterAndRestart()
{
    // The first round begins with Start and the second with Restart, so the second shows that a
    // finished run leaves nothing behind that disturbs the next.
    for (int round = 0; round < 2; ++round) {
        start();
        QCOMPARE(m_window->focusWidget(), gap(0));
        for (int i = 0; i < ex6::gapCount; ++i) {
            QCOMPARE(m_window->focusWidget(), gap(i));
            gap(i)->setText(QString()); // a change like any other
            typeKeys(gap(i), key(i));
            pressEnter(gap(i));
            // Feedback after the last gap is left in the watcher, to be read below as the closing
            // message.
            if (i < 20)
                expectNothing();
        }
        const QList<Feedback> heard = m_watch.take();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].icon, QMessageBox::Information);
        QCOMPARE(heard[0].text, QStringLiteral("You have accomplished the exercise. Congratulations!"));
        QCOMPARE(heard[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // From here to the end of the loop body this variable hides the member function start(),
        // which is why the call stands at the top of the round.
        auto* start = button("Command1");
        QVERIFY(start->isEnabled());
        QCOMPARE(start->text(), QStringLiteral("&Restart"));
        QCOMPARE(m_window->focusWidget(), start);
        QVERIFY(!m_window->run().running());
        QCOMPARE(m_window->run().curgap(), 0);
        for (int i = 0; i < ex6::gapCount; ++i) {
            QVERIFY(!gap(i)->isEnabled());
            QVERIFY(!gap(i)->keyTable());
        }
        // Solution, F1 and Enter do nothing once the run is over.
        click(button("Command13"));
        QTest::keyClick(gap(13), Qt::Key_F1);
        focus(start);
        expectNothing();
    }

    // Restart: a fresh text and count.
    start();
    QCOMPARE(m_window->run().gapsdone(), 0);
    for (int i = 0; i < ex6::gapCount; ++i) {
        QVERIFY(gap(i)->isEnabled());
        QCOMPARE(gap(i)->text(), ex6::presetText(i));
        QCOMPARE(gap(i)->palette().color(QPalette::Base), QColor(0xD0, 0xC0, 0xC0));
    }
    QCOMPARE(m_window->focusWidget(), gap(0));
    QCOMPARE(button("Command1")->text(), QStringLiteral("&Restart"));
    // The key ' gives á again, so Restart has switched the key table back on. As gap 0 wants "ok",
    // the answer is then judged wrong.
    typeKeys(gap(0), "'");
    QCOMPARE(gap(0)->text(), QStringLiteral("á"));
    pressEnter(gap(0));
    expectWrong();
}

void TestTevu6::wholeRunByLeavingGaps()
{
    // Any order: each gap is judged as the user clicks into the next one.
    const QList<int> order{0, 5, 20, 1, 2, 3, 4, 19, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    start();
    // Stops one short of the end, because each step clicks into the gap that follows it in the
    // list.
    for (qsizetype n = 0; n + 1 < order.size(); ++n) {
        TextBox* box = gap(order[n]);
        QCOMPARE(m_window->focusWidget(), box);
        box->setText(QString());
        typeKeys(box, key(order[n]));
        // The click goes to the viewport, the inner widget of the text box that receives mouse
        // events.
        QTest::mouseClick(gap(order[n + 1])->viewport(), Qt::LeftButton);
        expectNothing();
        QVERIFY(!box->isEnabled());
        QCOMPARE(m_window->focusWidget(), gap(order[n + 1]));
        QCOMPARE(m_window->run().curgap(), order[n + 1]);
    }
    // The last one is left with Tab.
    TextBox* last = gap(order.last());
    typeKeys(last, key(order.last()));
    QTest::keyClick(last, Qt::Key_Tab);
    const QList<Feedback> heard = m_watch.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].text, QStringLiteral("You have accomplished the exercise. Congratulations!"));
    QCOMPARE(m_window->focusWidget(), button("Command1"));
    QCOMPARE(button("Command1")->text(), QStringLiteral("&Restart"));
    QCOMPARE(m_window->run().gapsdone(), 21);
}

void TestTevu6::enterOnUnchangedGap()
{
    // Text typed before Start is not a change since Start, even when it is the key.
    focus(gap(0));
    typeKeys(gap(0), "ok");
    start();
    // Three kinds of untouched gap: 0 already holds its key from before Start, 4 holds the preset
    // "sonka" and 1 is empty. Neither Enter nor Tab may judge any of them.
    for (int i : {0, 4, 1}) {
        focus(gap(i));
        pressEnter(gap(i));
        QTest::keyClick(gap(i), Qt::Key_Tab);
        expectNothing();
        QVERIFY(gap(i)->isEnabled());
    }
    QCOMPARE(m_window->run().gapsdone(), 0);
}

void TestTevu6::wrongThenEnterWithoutChange()
{
    start();
    // The capital letter makes this wrong, not the space: " ok" is accepted at the end of this
    // test.
    answer(0, " Ok");
    expectWrong();
    QCOMPARE(gap(0)->text(), QStringLiteral(" Ok"));
    QVERIFY(gap(0)->isEnabled());
    QCOMPARE(m_window->focusWidget(), gap(0));

    focus(gap(0));
    // The wrong answer has already been judged, so without a new edit Enter and Tab stay silent.
    pressEnter(gap(0));
    QTest::keyClick(gap(0), Qt::Key_Tab);
    expectNothing();

    // One letter changed is a change: judged again, and right with the space before it.
    answer(0, QString());
    expectNothing();
    focus(gap(0));
    // Home and Right put the caret after the space, Delete removes the O, and the typed o turns "
    // k" into " ok".
    QTest::keyClick(gap(0), Qt::Key_Home);
    QTest::keyClick(gap(0), Qt::Key_Right);
    QTest::keyClick(gap(0), Qt::Key_Delete);
    typeKeys(gap(0), "o");
    QCOMPARE(gap(0)->text(), QStringLiteral(" ok"));
    pressEnter(gap(0));
    expectNothing();
    QVERIFY(!gap(0)->isEnabled());
}

void TestTevu6::wrongWhenLeaving()
{
    start();
    focus(gap(0));
    typeKeys(gap(0), "x");
    QTest::mouseClick(gap(5)->viewport(), Qt::LeftButton);
    expectWrong();
    QVERIFY(gap(0)->isEnabled());
    // After a wrong answer the focus stays where the user clicked, unlike with Enter, which keeps
    // it in the wrong gap.
    QCOMPARE(m_window->focusWidget(), gap(5));
    // Back in the window: gap 5 is the current gap and nothing is pending.
    focus(gap(5));
    QCOMPARE(m_window->run().curgap(), 5);
    pressEnter(gap(5));
    QTest::mouseClick(gap(0)->viewport(), Qt::LeftButton);
    expectNothing();
    QCOMPARE(gap(0)->text(), QStringLiteral("x"));
}

// Three ways of reaching the wrap button: forwards out of gap 20 by Enter or Tab, and backwards
// from the button after it.
void TestTevu6::wrapFromLastGap_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter on the right answer") << "enter";
    QTest::newRow("Tab from the right answer") << "tab";
    QTest::newRow("Shift+Tab from Exit") << "backtab";
}

void TestTevu6::wrapFromLastGap()
{
    QFETCH(QString, how);
    start();
    for (int i = 0; i < 20; ++i) {
        // Gaps 3 and 7 stay open, and 20 is not reached by the loop, so 18 of the 21 are done. The
        // wrap must then skip 0 to 2 and stop at 3.
        if (i != 3 && i != 7) {
            focus(gap(i));
            gap(i)->setText(key(i));
            pressEnter(gap(i));
        }
    }
    expectNothing();
    QCOMPARE(m_window->run().gapsdone(), 18);
    // The wrap button sends the focus on without ever holding it.
    bool wrapFocused = false;
    const QMetaObject::Connection watch = connect(qApp, &QApplication::focusChanged, this, [&](QWidget*, QWidget* now) {
        // The |= keeps even a momentary visit on record; looking at the focus afterwards would
        // miss it.
        wrapFocused |= now == button("Command9");
    });
    if (how == "backtab") {
        // In this case gap 20 is never answered, yet the focus still has to land on gap 3, the
        // first open one counted from 0.
        focus(button("Command3"));
        QTest::keyClick(button("Command3"), Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        focus(gap(20));
        typeKeys(gap(20), "ik");
        if (how == "enter")
            pressEnter(gap(20));
        else
            QTest::keyClick(gap(20), Qt::Key_Tab);
        QVERIFY(!gap(20)->isEnabled());
    }
    expectNothing();
    disconnect(watch);
    QVERIFY(!wrapFocused);
    QCOMPARE(m_window->focusWidget(), gap(3));
    QCOMPARE(m_window->run().curgap(), 3);

    // From gap 3 the next open gap is 7.
    answer(3, "nak");
    QCOMPARE(m_window->focusWidget(), gap(7));
}

void TestTevu6::f1AndSolution()
{
    // Outside a run there is no hint and no solution, so both requests pass without feedback.
    focus(gap(13));
    QTest::keyClick(gap(13), Qt::Key_F1);
    click(button("Command13"));
    expectNothing();

    start();
    focus(gap(13));
    QTest::keyClick(gap(13), Qt::Key_F1);
    QList<Feedback> heard = m_watch.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].icon, QMessageBox::Information);
    QCOMPARE(heard[0].title, common::apptitle);
    QCOMPARE(heard[0].text, QStringLiteral("The correct form is:  rizzsel"));

    // F1 with a change pending shows the hint alone; the change is judged on Enter.
    focus(gap(13));
    typeKeys(gap(13), "x");
    QTest::keyClick(gap(13), Qt::Key_F1);
    heard = m_watch.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].text, QStringLiteral("The correct form is:  rizzsel"));
    focus(gap(13));
    pressEnter(gap(13));
    expectWrong();

    focus(gap(13));
    // The wrong answer was already judged on Enter, so only the solution box appears, and the gap,
    // still open, gets the focus back.
    click(button("Command13"));
    heard = m_watch.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].icon, QMessageBox::Warning);
    QCOMPARE(heard[0].title, common::apptitle);
    QCOMPARE(heard[0].text, QStringLiteral("The correct solution is: rizzsel"));
    QCOMPARE(m_window->focusWidget(), gap(13));
}

void TestTevu6::solutionJudgesPendingChange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << "nek" << true;
    QTest::newRow("wrong") << "nak" << false;
}

void TestTevu6::solutionJudgesPendingChange()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    start();
    focus(gap(11));
    typeKeys(gap(11), typed);
    click(button("Command13"));
    QList<Feedback> heard = m_watch.take();
    // Clicking the button leaves the gap, which judges the pending text first. A right answer is
    // silent and leaves only the solution box; a wrong one adds the beep and the error box before
    // it.
    QCOMPARE(heard.size(), right ? 1 : 3);
    if (!right) {
        QCOMPARE(heard[0].type, Feedback::Beep);
        QCOMPARE(heard[1].text, QStringLiteral("It is wrong. Try again."));
    }
    QCOMPARE(heard.last().text, QStringLiteral("The correct solution is: nek"));
    QCOMPARE(gap(11)->isEnabled(), !right);
    // A right gap is disabled and cannot take the focus back, so it stays on the button. The cast
    // gives both branches of the conditional a common pointer type.
    QCOMPARE(m_window->focusWidget(), right ? static_cast<QWidget*>(button("Command13")) : gap(11));
}

void TestTevu6::helpAndCharGiveFocusBack()
{
    // Before Start the current gap is gap 0, and it is enabled.
    click(button("Command4"));
    QCOMPARE(m_watch.take().size(), 1);
    QCOMPARE(m_window->focusWidget(), gap(0));

    start();
    focus(gap(9));
    click(button("Command11"));
    // Command11 shows Label6 inside the window and opens no message box, hence the empty watcher
    // below.
    QVERIFY(m_window->control("Label6")->isVisible());
    QCOMPARE(m_window->focusWidget(), gap(9));
    expectNothing();

    // A gap made right by leaving it for Help is disabled: the focus stays on Help.
    typeKeys(gap(9), "et");
    click(button("Command4"));
    QCOMPARE(m_watch.take().size(), 1);
    QVERIFY(!gap(9)->isEnabled());
    QCOMPARE(m_window->focusWidget(), button("Command4"));
}

void TestTevu6::lettersOnlyDuringRun()
{
    focus(gap(0));
    typeKeys(gap(0), "'0[");
    QCOMPARE(gap(0)->text(), QStringLiteral("'0["));
    start();
    // Start keeps text typed earlier and does not convert it; only keys pressed from now on go
    // through the table.
    QCOMPARE(gap(0)->text(), QStringLiteral("'0["));
    QCOMPARE(gap(0)->caretPosition(), 3);
    // The last key is the shifted ', which gives the capital Á.
    typeKeys(gap(0), "'0[\"");
    QCOMPARE(gap(0)->text(), QStringLiteral("'0[áöőÁ"));
    // Pasted text keeps its characters.
    QApplication::clipboard()->setText("=-");
    gap(0)->paste();
    QCOMPARE(gap(0)->text(), QStringLiteral("'0[áöőÁ=-"));
    pressEnter(gap(0));
    expectWrong();
}

void TestTevu6::badInputNeverBreaksTheRun()
{
    const QString garbage = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?`-=[]\\;',./ ");
    // Line breaks, a tab, a null character, a character outside the basic plane and a long tail,
    // so that pasting meets more than plain single-line text.
    QApplication::clipboard()->setText(QStringLiteral("\n  ok \r\n\tsonkával\u0000\U0001F600") + QString(500, u'x'));
    // Round 0 works on the window before Start, where nothing is judged; round 1 repeats the same
    // input during a run.
    for (int round = 0; round < 2; ++round) {
        if (round == 1)
            start();
        for (int i = 0; i < ex6::gapCount; ++i) {
            focus(gap(i));
            typeKeys(gap(i), garbage);
            gap(i)->paste();
            QTest::keyClick(gap(i), Qt::Key_F2);
            QTest::keyClick(gap(i), Qt::Key_Escape);
            pressEnter(gap(i));
            // The second Enter must add nothing: expectWrong() accepts the feedback of a single
            // judgement only.
            pressEnter(gap(i));
            if (round == 1)
                expectWrong();
            QVERIFY(gap(i)->isEnabled());
        }
        QTest::keyClick(gap(20), Qt::Key_Tab);
        // In round 0 the loop reads no feedback, so this one check covers all the gaps of that
        // round.
        expectNothing();
        QCOMPARE(m_window->run().gapsdone(), 0);
    }
    // The run goes on as before.
    focus(gap(2));
    // The leftover garbage is selected and deleted first, because answer() only adds to the text.
    QTest::keyClick(gap(2), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(gap(2), Qt::Key_Delete);
    answer(2, "nek");
    expectNothing();
    QVERIFY(!gap(2)->isEnabled());
    QCOMPARE(m_window->focusWidget(), gap(3));
}

void TestTevu6::leavingMidRunGivesReadyState()
{
    start();
    answer(0, "ok");
    focus(gap(3));
    typeKeys(gap(3), "x");
    // Exit by its access key leaves the change pending in the shared flag.
    QTest::keyClick(gap(3), Qt::Key_E, Qt::AltModifier);
    // The window closes through the event loop, so its disappearance is polled for.
    QTRY_VERIFY(!window("tevu6"));
    settle();
    expectNothing();
    // The flag is shared state outside the window and is still set after the window has gone. The
    // rest of the test shows that this does not affect the next window.
    QCOMPARE(common::answerchanged, 1);

    // Uses the button directly instead of open(), which would start the program a second time.
    click(control<QPushButton>("alap", "AniPushButton3"));
    settle();
    // The old pointer belongs to the closed window and has to be replaced before gap() or button()
    // is used again.
    m_window = qobject_cast<Tevu6*>(window("tevu6"));
    QVERIFY(m_window);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QCOMPARE(button("Command1")->text(), QStringLiteral("&Start"));
    QVERIFY(gap(0)->isEnabled() && gap(0)->text().isEmpty());
    QCOMPARE(gap(3)->text(), QString());

    // Ready: nothing is judged, whatever the shared flag says.
    answer(0, "ok");
    QTest::keyClick(gap(0), Qt::Key_Tab);
    expectNothing();
    QVERIFY(gap(0)->isEnabled());

    start();
    // Start clears the flag, so the "ok" typed before it counts as unchanged and Enter leaves gap
    // 0 open.
    QCOMPARE(common::answerchanged, 0);
    QCOMPARE(m_window->run().gapsdone(), 0);
    pressEnter(gap(0));
    expectNothing();
    QVERIFY(gap(0)->isEnabled());
}

// Supplies main() with an application object. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTevu6)
#include "tst_tevu6.moc"
