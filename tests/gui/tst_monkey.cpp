// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registry.h"
#include "common/values.h"
#include "exercises/ex234/tevu2.h"
#include "exercises/ex5/tevu5.h"
#include "exercises/ex6/tevu6.h"
#include "support/recordingvoice.h"
#include "support/uitest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <malloc.h>

using namespace uitest;

// A random user: seeded sequences of clicks, keys, pastes, menu toggles and combo picks over
// whatever window is on top, with the program's invariants checked after every event; at the
// end of each sequence every exercise can still be completed by typing the solutions it names.
//
// VIMBO_MONKEY_EVENTS sets the events of each seed (default 20000, 10^5 over the five seeds);
// run one seed with `tst_monkey randomUser:seed-1`.
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs this before each data row, so every seed starts with the watcher armed;
    // cleanup() disarms it again.
    void init() { m_watch.arm(); }
    void cleanup();

    void randomUser_data();
    void randomUser();

private:
    // Gives the window the next event goes to, or null when none of the known windows is visible,
    // which randomUser() takes as the program having ended.
    Form* topWindow();
    void step(Form* top);
    void checkInvariants();
    QString failure(const QString& what) const;
    void log(const QString& event);

    void clickControl(Form* top);
    void typeKeys(QWidget* target);
    void paste(QWidget* target);
    void pickPerson(Form* top);
    QString oddText();

    // Completing runs by their solutions; each returns whether the completion message came.
    bool completeRun(const QString& name);
    bool completeTevu1();
    bool completeTevu2();
    bool completeTevu5();
    bool completeTevu6();
    // No value means that no box with the solution text came up; the feedback heard instead is
    // then kept in m_heard.
    std::optional<QString> askSolution(QWidget* button);
    bool heardCompletion();
    void answer(TextBox* box, const QString& text);

    ModalWatcher m_watch;
    // The random choices are drawn from this one generator, so a seed repeats its draws. Adding or
    // removing a draw anywhere shifts every later choice of that seed.
    QRandomGenerator m_random;
    quint32 m_seed = 0;
    // The index of the current event, a member so that log() and failure() can print it; it is -1
    // while the runs are being completed.
    qint64 m_event = 0;
    QStringList m_recent; // the last events, for the failure message
    // Feedback already taken from the watcher while completing a run. It is kept because a
    // completion message may be picked up by askSolution() before heardCompletion() looks for it.
    QList<Feedback> m_heard;
    RecordingVoices m_voices; // Read aloud is on throughout, saying into a recording
};

namespace {

// Serves twice: askSolution() cuts it off to get the answer, and checkInvariants() makes sure that
// Read aloud does not say it.
const QString solutionPrefix = QStringLiteral("The correct solution is: ");
// Every key of the Hungarian letter tables.
const QString tableKeys = QStringLiteral("';`=0[]-\\\":~+){}_|/");
const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ .,?!");
const char* const exerciseWindows[] = {"tevu1", "tevu2", "tevu5", "tevu6"};

int eventsPerSeed()
{
    // An unset or non-numeric variable leaves ok false, and zero or a negative number fails the
    // second test; each of these gives the default of 20000.
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VIMBO_MONKEY_EVENTS", &ok);
    return ok && n > 0 ? n : 20000;
}

// What to type on an English keyboard so that a box with this key table gets `wanted`; an
// empty string when no key gives it.
QString keyFor(TextBox::KeyTable table, QChar wanted)
{
    // Without a table, or where the table leaves the character as it is, the character is its own
    // key, but only if it is ASCII: 'a' gives "a", while 'é' gives an empty string.
    if (!table || table(wanted) == wanted)
        return wanted.unicode() < 128 ? QString(wanted) : QString();
    // Searches the table backwards by trying the printable ASCII characters, 32 to 126, in order.
    // If two keys give the same letter, the one with the lower code is returned.
    for (char16_t c = 32; c < 127; ++c) {
        if (table(QChar(c)) == wanted)
            return QString(QChar(c));
    }
    return {};
}

} // namespace

// The offscreen platform's notes on what it cannot do, and the font engine's on scripts that
// pasted junk brings, would flood the log by the thousand; every other message passes.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Only warnings that begin with one of the two texts are dropped. The text is trimmed first,
    // so leading blanks do not let one through.
    if (type == QtWarningMsg && (text.trimmed().startsWith(QLatin1String("This plugin does not support")) ||
                                 text.trimmed().startsWith(QLatin1String("OpenType support missing"))))
        return;
    previousHandler(type, context, text);
}

void TestMonkey::initTestCase()
{
    // Installed before setUpProgram() so that messages of the set-up are filtered too. The
    // returned handler has to be kept, because quietHandler() passes on to it whatever it does not
    // drop.
    previousHandler = qInstallMessageHandler(quietHandler);
    setUpProgram();
    // The recording voices are in place before reading is switched on, so that what is read goes
    // to the recording from the start.
    m_voices.install();
    speech::ReadAloud::instance().setOn(true);
}

void TestMonkey::cleanup()
{
    settle();
    QVERIFY2(!m_watch.boxOpen(), "a message box was left open");
    m_watch.disarm();
    unloadAll();
}

void TestMonkey::randomUser_data()
{
    // The column type has to match the type in QFETCH, and the u suffixes in the list below make
    // the seeds unsigned. The row names are decimal: 0xC0FFEE runs as seed-12648430.
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 20240914u, 0xC0FFEEu})
        QTest::newRow(qPrintable(QStringLiteral("seed-%1").arg(seed))) << seed;
}

void TestMonkey::randomUser()
{
    QFETCH(quint32, seed);
    m_seed = seed;
    // Seeding here and clearing the event list make a row independent of the rows run before it,
    // so one seed can be run alone with the same draws.
    m_random.seed(seed);
    m_recent.clear();
    const int events = eventsPerSeed();
    QElapsedTimer clock;
    clock.start();

    startProgram();
    for (m_event = 0; m_event < events; ++m_event) {
        Form* top = topWindow();
        // A restart uses up one event and skips the checks for that round; the next event finds
        // the new window.
        if (!top) {
            // End, or Exit of exercise 1, ended the program: the user starts it again.
            log(QStringLiteral("restart"));
            startProgram();
            continue;
        }
        step(top);
        // A QVERIFY that fails inside a helper returns from that helper only, so the loop has to
        // ask for the failure itself or it would go on after it.
        if (QTest::currentTestFailed())
            return;
        // Events between the settles go in while earlier work may still be pending, as with a fast
        // user. On every fourth event the || stops before take(), so feedback of event 4, say,
        // stays in the watcher until event 5 takes it.
        if (m_event % 4 == 0 || !m_watch.take().isEmpty())
            settle();
        checkInvariants();
        if (QTest::currentTestFailed())
            return;
    }
    settle();
    checkInvariants();
    // These figures are reported and not checked. Comparing them between seeds or event counts
    // shows whether widgets, objects or heap use grow; mallinfo2() is glibc's, and uordblks counts
    // the allocated bytes.
    qInfo("seed %u: %d events in %lld ms; %lld widgets, %lld objects under qApp, heap %lld kB", seed, events,
          qint64(clock.elapsed()), qint64(QApplication::allWidgets().size()),
          qint64(qApp->findChildren<QObject*>().size()), qint64(mallinfo2().uordblks / 1024));

    // The run the user left, and then each exercise afresh, completes by its solutions.
    m_event = -1;
    // A click an access key set on its way lands first (a moment after the key).
    QTest::qWait(150);
    settle();
    // checkInvariants() has just held the main windows to one at most, so at most one name matches
    // here; the string stays empty if the user ended on the menu or with no exercise open.
    QString left;
    for (const char* name : exerciseWindows) {
        if (window(QString::fromLatin1(name)))
            left = QString::fromLatin1(name);
    }
    // This run is completed before any restart, because it carries the state the random events
    // left behind, which a fresh run would not show.
    if (!left.isEmpty()) {
        log(QStringLiteral("complete the run left in ") + left);
        QVERIFY2(completeRun(left),
                 qPrintable(failure(QStringLiteral("the run left in %1 did not complete").arg(left))));
    }
    // Each entry names the exercise window, the button on alap that opens it and the expected
    // selector. tevu2 comes three times, as three buttons open it with selectors 2, 3 and 4; a 0
    // means that the selector is not checked.
    for (const auto& [name, button, selector] :
         {std::tuple{"tevu1", "AniButton1", 0}, std::tuple{"tevu2", "AniButton3", 2},
          std::tuple{"tevu2", "AniButton4", 3}, std::tuple{"tevu2", "AniPushButton1", 4},
          std::tuple{"tevu5", "AniPushButton2", 0}, std::tuple{"tevu6", "AniPushButton3", 0}}) {
        // Started again in each round because the next button is on alap, while the round before
        // ended in an exercise window.
        startProgram();
        click(control<QPushButton>(QStringLiteral("alap"), QString::fromLatin1(button)));
        settle();
        const QString target = QString::fromLatin1(name);
        QVERIFY2(window(target), name);
        if (selector != 0)
            QCOMPARE(int(common::selector), selector);
        log(QStringLiteral("complete a fresh run of %1 (selector %2)").arg(target).arg(common::selector));
        QVERIFY2(completeRun(target),
                 qPrintable(failure(QStringLiteral("a fresh run of %1 did not complete").arg(target))));
    }
}

QString TestMonkey::failure(const QString& what) const
{
    // The last two texts go in through a single arg() call, which replaces both at once. Chained
    // calls would treat a "%1" inside the first text as a place to fill.
    return QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4")
        .arg(m_seed)
        .arg(m_event)
        .arg(what, m_recent.join(QStringLiteral("\n  ")));
}

void TestMonkey::log(const QString& event)
{
    // The number printed is the current m_event, so entries made while completing runs show as
    // #-1.
    m_recent.append(QStringLiteral("#%1 %2").arg(m_event).arg(event));
    // Keeps the newest 25 entries; a failure message then shows what led up to it without listing
    // thousands of events.
    if (m_recent.size() > 25)
        m_recent.removeFirst();
}

Form* TestMonkey::topWindow()
{
    Form* sobre = window(QStringLiteral("sobre"));
    // An open sobre gets about one event in three and the window behind it the rest, so both are
    // used while they are open together. The draw is made only when sobre is visible.
    if (sobre && sobre->isVisible() && m_random.bounded(3) == 0)
        return sobre;
    // Exercise windows are tried before alap, and the first visible one is taken.
    for (const char* name : {"tevu1", "tevu2", "tevu5", "tevu6", "alap"}) {
        if (Form* form = window(QString::fromLatin1(name)); form && form->isVisible())
            return form;
    }
    // Reached when no main window is visible: sobre alone still counts as a running program.
    return sobre && sobre->isVisible() ? sobre : nullptr;
}

void TestMonkey::step(Form* top)
{
    // A window manager gives the keyboard back to the window on top, most of the time.
    if (!top->isActiveWindow() && m_random.bounded(10) != 0) {
        top->activateWindow();
        QCoreApplication::processEvents();
    }
    // Keys go to the widget with the focus in this window, or to the window itself if nothing in
    // it has the focus.
    QWidget* target = top->focusWidget() ? top->focusWidget() : top;
    // The limits below are cumulative, so the gap between two of them is the share in percent:
    // clicks 30, typing 28, Enter 8, Tab 6, F1 3, On Top 2, combo 4, paste 5, Alt keys 6, editing
    // keys 5, and About 3.
    const int dice = int(m_random.bounded(100));
    if (dice < 30) {
        clickControl(top);
    } else if (dice < 58) {
        typeKeys(target);
    } else if (dice < 66) {
        log(QStringLiteral("Enter in ") + target->objectName());
        QTest::keyClick(target, Qt::Key_Return);
    } else if (dice < 72) {
        log(QStringLiteral("Tab in ") + target->objectName());
        QTest::keyClick(target, Qt::Key_Tab, m_random.bounded(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (dice < 75) {
        log(QStringLiteral("F1 in ") + target->objectName());
        QTest::keyClick(target, Qt::Key_F1);
    } else if (dice < 77) {
        // The event passes without effect or log entry in a window that has no such action.
        if (auto* onTop = top->findChild<QAction*>(QStringLiteral("mnuOntop"))) {
            log(QStringLiteral("On&Top in ") + top->objectName());
            onTop->trigger();
        }
    } else if (dice < 81) {
        pickPerson(top);
    } else if (dice < 86) {
        paste(target);
    } else if (dice < 92) {
        // Mnemonics: the go-to digits and the letters of the captions.
        const QString keys = QStringLiteral("123456SNEHCUOLPRTA");
        const QChar key = keys.at(m_random.bounded(int(keys.size())));
        log(QStringLiteral("Alt+%1 in %2").arg(key).arg(top->objectName()));
        QTest::keyClick(top, key.toLatin1(), Qt::AltModifier);
    } else if (dice < 97) {
        // Key_Enter is the key on the keypad, a different code from the Key_Return sent by the
        // Enter branch above, so both ways of confirming get used.
        static const Qt::Key edits[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,     Qt::Key_Right,
                                        Qt::Key_Home,      Qt::Key_End,    Qt::Key_Up,       Qt::Key_Down,
                                        Qt::Key_Escape,    Qt::Key_Space,  Qt::Key_PageDown, Qt::Key_Enter};
        const Qt::Key key = edits[m_random.bounded(int(std::size(edits)))];
        // One time in six the whole text is selected first, so that Backspace or Delete empties
        // the box and an arrow key starts from a full selection.
        const bool selectAll = m_random.bounded(6) == 0;
        log(QStringLiteral("%1 key %2 in %3").arg(selectAll ? "Ctrl+A," : "").arg(int(key)).arg(target->objectName()));
        if (selectAll)
            QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        // The last 3 percent depend on the windows: with alap on top About is opened, otherwise a
        // loaded sobre is closed by its button, and if there is neither the event turns into
        // typing.
        QTest::keyClick(target, key);
    } else if (Form* alap = window(QStringLiteral("alap")); alap && top == alap) {
        log(QStringLiteral("About..."));
        alap->findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
    } else if (Form* sobre = window(QStringLiteral("sobre"))) {
        log(QStringLiteral("About's OK"));
        click(sobre->control<QPushButton>(QStringLiteral("Command1")));
    } else {
        typeKeys(target);
    }
}

void TestMonkey::clickControl(Form* top)
{
    QList<QWidget*> candidates;
    // Searches the window's client area at every depth. Hidden and disabled widgets are passed
    // over, as a user could not work them.
    for (QWidget* w : top->client()->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<TextBox*>(w) || qobject_cast<ImageBox*>(w) ||
            qobject_cast<QComboBox*>(w))
            candidates.append(w);
    }
    if (candidates.isEmpty())
        return;
    QWidget* w = candidates.at(m_random.bounded(int(candidates.size())));
    log(QStringLiteral("click %1 in %2").arg(w->objectName(), top->objectName()));
    // A text box handles mouse events in its viewport, so the click is sent there, at a random
    // point to put the cursor in different places. qMax keeps the bound at least 1 for an area
    // without width or height.
    if (auto* box = qobject_cast<TextBox*>(w)) {
        QWidget* area = box->viewport();
        const QPoint at(int(m_random.bounded(qMax(1, area->width()))), int(m_random.bounded(qMax(1, area->height()))));
        QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, at);
    } else if (qobject_cast<QComboBox*>(w)) {
        // The list would pop up; a click into the field focuses it.
        w->setFocus(Qt::MouseFocusReason);
    } else {
        QTest::mouseClick(w, Qt::LeftButton);
    }
}

void TestMonkey::typeKeys(QWidget* target)
{
    QString typed;
    // One to six characters, each drawn with equal chance from the keys of the letter tables or
    // from plain letters and punctuation.
    const int n = 1 + int(m_random.bounded(6));
    for (int i = 0; i < n; ++i) {
        const QString& pool = m_random.bounded(2) == 0 ? tableKeys : letters;
        typed += pool.at(m_random.bounded(int(pool.size())));
    }
    log(QStringLiteral("type '%1' in %2").arg(typed, target->objectName()));
    QTest::keyClicks(target, typed);
}

QString TestMonkey::oddText()
{
    // Seven kinds of clipboard text, each chosen to strain a different assumption about input:
    // length, line ends, invisible characters, scripts or blanks.
    switch (m_random.bounded(7)) {
    case 0:
        // The emoji lie outside the basic plane, so each takes two or more QChars, and code that
        // goes by single QChars meets halves of characters.
        return QStringLiteral(u"😀 Miklós 🍷 kér 👍🏽");
    case 1: {
        // Gives 34 characters: the 31 control codes from 1 to 31, with tab, line feed and carriage
        // return among them, then delete, a right-to-left override and a byte order mark.
        QString controls;
        for (char16_t c = 1; c < 32; ++c)
            controls += QChar(c);
        return controls + QChar(0x7F) + QChar(0x202E) + QChar(0xFEFF);
    }
    case 2:
        // One letter repeated 2000 times, a long word with no place to break it.
        return QString(2000, QChar(u'a' + char16_t(m_random.bounded(26))));
    case 3:
        return QStringLiteral("Mit kérsz?\r\nKávét.\r\n\r\n");
    case 4: {
        QString junk;
        const int n = 1 + int(m_random.bounded(60));
        // The draw gives 0 to 0xD7FE and the 1 shifts it to 1 to 0xD7FF. That leaves out the null
        // character and stops just below the surrogates, so the string stays valid UTF-16.
        for (int i = 0; i < n; ++i)
            junk += QChar(char16_t(1 + m_random.bounded(0xD7FF)));
        return junk;
    }
    case 5:
        return QStringLiteral("   .  ,,  ??  ");
    default:
        return tableKeys + QStringLiteral(u" áéíóöőúüű ÁÉÍÓÖŐÚÜŰ");
    }
}

void TestMonkey::paste(QWidget* target)
{
    const QString text = oddText();
    QApplication::clipboard()->setText(text);
    // Only the length is logged, since the junk itself could garble the failure message.
    log(QStringLiteral("paste %1 chars into %2").arg(text.size()).arg(target->objectName()));
    // Text widgets are told to paste directly, which works without their handling a shortcut; any
    // other widget just gets Ctrl+V and may ignore it.
    if (auto* box = qobject_cast<TextBox*>(target))
        box->paste();
    else if (auto* field = qobject_cast<QLineEdit*>(target))
        field->paste();
    else
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

void TestMonkey::pickPerson(Form* top)
{
    auto* combo = top->control<QComboBox>(QStringLiteral("Combo1"));
    // A window without the combo, or with it disabled, gets typing instead, so the event is not
    // lost.
    if (!combo || !combo->isEnabled()) {
        typeKeys(top->focusWidget() ? top->focusWidget() : top);
        return;
    }
    switch (m_random.bounded(3)) {
    case 0: {
        // A pick through the keyboard in the field.
        const bool down = m_random.bounded(2) == 0;
        log(QStringLiteral("combo %1").arg(down ? "Down" : "Up"));
        combo->setFocus();
        // An editable combo takes its keys in the line edit; one that is not editable has no line
        // edit and gets the key itself.
        QTest::keyClick(combo->lineEdit() ? static_cast<QWidget*>(combo->lineEdit()) : combo,
                        down ? Qt::Key_Down : Qt::Key_Up);
        break;
    }
    case 1: {
        // The range takes in -1, which means no selection: with 5 entries the draw is 0 to 5 and
        // the index -1 to 4.
        const int index = int(m_random.bounded(combo->count() + 1)) - 1;
        log(QStringLiteral("combo setCurrentIndex(%1) + activated").arg(index));
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
        // it is emitted by hand to run what hangs on such a choice.
        emit combo->activated(index);
        break;
    }
    default:
        log(QStringLiteral("combo typed over"));
        combo->setFocus();
        QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo->lineEdit(), m_random.bounded(2) ? QStringLiteral("mi") : QStringLiteral("Mikl'os'ek"));
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        break;
    }
}

void TestMonkey::checkInvariants()
{
    // Counts the loaded main windows, visible or not. None is allowed, as after the program has
    // ended; sobre is left out because it may be open beside another.
    int loaded = 0;
    for (const char* name : {"alap", "tevu1", "tevu2", "tevu5", "tevu6"})
        loaded += window(QString::fromLatin1(name)) ? 1 : 0;
    QVERIFY2(loaded <= 1, qPrintable(failure(QStringLiteral("%1 of the main windows are loaded").arg(loaded))));
    QVERIFY2(!m_watch.boxOpen(), qPrintable(failure(QStringLiteral("a message box is left open"))));
    // Read aloud says Hungarian only: none of the program's English texts.
    for (const QString& said : m_voices.take()) {
        // The prefix is compared without its trailing space, so it is found even if the spoken
        // text was trimmed there.
        QVERIFY2(!said.contains(solutionPrefix.trimmed()) && !said.contains(QStringLiteral("wrong")),
                 qPrintable(failure(QStringLiteral("Read aloud said: ") + said)));
    }

    if (Form* tevu1 = window(QStringLiteral("tevu1"))) {
        // Each "; " stands for one entry in the history, and a run has 35 words; more would mean
        // that entries of an earlier run were not cleared.
        const QString history = tevu1->control<TextBox>(QStringLiteral("Text5"))->text();
        QVERIFY2(history.count(QStringLiteral("; ")) <= 35,
                 qPrintable(failure(QStringLiteral("tevu1's history holds more than a run: ") + history)));
    }
    if (auto* tevu2 = qobject_cast<Tevu2*>(window(QStringLiteral("tevu2")))) {
        // The global selector and the one held by the run are checked apart, each for the range 2
        // to 4; that the two are equal is not asked here.
        QVERIFY2(common::selector >= 2 && common::selector <= 4,
                 qPrintable(failure(QStringLiteral("selector %1 with tevu2 open").arg(common::selector))));
        const ex234::Tevu2Run& run = tevu2->run();
        QVERIFY2(run.selector() >= 2 && run.selector() <= 4,
                 qPrintable(failure(QStringLiteral("tevu2 shows exercise %1").arg(run.selector()))));
        QVERIFY2(
            run.itemsdone() >= 0 && run.itemsdone() <= run.itemcount(),
            qPrintable(failure(QStringLiteral("tevu2 itemsdone %1 of %2").arg(run.itemsdone()).arg(run.itemcount()))));
        // The button and the run each hold this state, so a handler that changes one without the
        // other is caught here.
        QVERIFY2(run.nextEnabled() == tevu2->control<QPushButton>(QStringLiteral("Command2"))->isEnabled(),
                 qPrintable(failure(QStringLiteral("tevu2's Next button and run disagree"))));
    }
    if (auto* tevu5 = qobject_cast<Tevu5*>(window(QStringLiteral("tevu5")))) {
        const ex5::Tevu5Run& run = tevu5->run();
        // The count may equal gapCount, when every gap is done, whereas storyperson is an index
        // and has to stay below personCount.
        QVERIFY2(run.gapsdone() >= 0 && run.gapsdone() <= ex5::gapCount,
                 qPrintable(failure(QStringLiteral("tevu5 gapsdone %1").arg(run.gapsdone()))));
        QVERIFY2(run.storyperson() >= 0 && run.storyperson() < ex5::personCount,
                 qPrintable(failure(QStringLiteral("tevu5 person %1").arg(run.storyperson()))));
    }
    if (auto* tevu6 = qobject_cast<Tevu6*>(window(QStringLiteral("tevu6")))) {
        const ex6::GapRun& run = tevu6->run();
        // Counted from the widgets rather than read from the run, so that the comparison below
        // sets what is shown against what the run believes.
        int disabled = 0;
        for (int i = 0; i < ex6::gapCount; ++i)
            disabled += tevu6->control<TextBox>("Text2", i)->isEnabled() ? 0 : 1;
        QVERIFY2(run.curgap() >= 0 && run.curgap() < ex6::gapCount,
                 qPrintable(failure(QStringLiteral("tevu6 current gap %1").arg(run.curgap()))));
        // While a run is on, the disabled gaps are the ones done; after a complete run all stay
        // disabled until Restart.
        if (run.running())
            QVERIFY2(disabled == run.gapsdone(),
                     qPrintable(failure(
                         QStringLiteral("tevu6: %1 gaps disabled, %2 done").arg(disabled).arg(run.gapsdone()))));
        // The two flags have to differ: Start is enabled exactly when no run is on.
        QVERIFY2(run.running() != tevu6->control<QPushButton>(QStringLiteral("Command1"))->isEnabled(),
                 qPrintable(failure(QStringLiteral("tevu6's Start button and run disagree"))));
    }
}

// ---- completing runs ----

bool TestMonkey::heardCompletion()
{
    // New feedback is added to the list rather than replacing it, so once the completion message
    // has come, each later call finds it again until completeRun() clears the list.
    m_heard += m_watch.take();
    for (const Feedback& f : std::as_const(m_heard)) {
        if (f.type == Feedback::Box &&
            (f.text.contains(QStringLiteral("accomplished")) || f.text.contains(QStringLiteral("completed"))))
            return true;
    }
    return false;
}

// Clicks the button and returns the answer its box named, or an empty string.
std::optional<QString> TestMonkey::askSolution(QWidget* button)
{
    // What came before the click is moved to m_heard first. The list taken after the click then
    // holds only newer feedback, and an earlier completion message is not lost.
    m_heard += m_watch.take();
    click(button);
    const QList<Feedback> heard = m_watch.take();
    for (const Feedback& f : heard) {
        if (f.type == Feedback::Box && f.text.startsWith(solutionPrefix))
            return f.text.mid(solutionPrefix.size());
    }
    // Without a solution the feedback is kept: it may hold the completion message, and
    // completeTevu5() prints it when it gives up.
    m_heard += heard;
    return std::nullopt;
}

// Empties the box and types the text with the keys that give it, then presses Enter.
void TestMonkey::answer(TextBox* box, const QString& text)
{
    // focus() returns nothing, so a failure inside it shows only through currentTestFailed();
    // typing on would send keys to a box that may not have the focus.
    focus(box);
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        // The key is looked up for each character with the table this box uses, so the typed text
        // passes through the same translation as a learner's.
        const QString key = keyFor(box->keyTable(), c);
        if (key.isEmpty())
            box->insertPlainText(QString(c)); // no key gives it: the learner pastes it
        else
            QTest::keyClicks(box, key);
    }
    pressEnter(box);
}

bool TestMonkey::completeRun(const QString& name)
{
    // Returns true only if the completion message came, the Start button is enabled again and no
    // check failed on the way.
    if (!window(name))
        return false;
    // A list the user left popped up takes the next click for itself.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Messages left from the random events or an earlier run are thrown away, as an old completion
    // message would make this run look finished at once.
    m_heard.clear();
    m_watch.take();
    bool done = false;
    if (name == QLatin1String("tevu1"))
        done = completeTevu1();
    else if (name == QLatin1String("tevu2"))
        done = completeTevu2();
    else if (name == QLatin1String("tevu5"))
        done = completeTevu5();
    else if (name == QLatin1String("tevu6"))
        done = completeTevu6();
    settle();
    if (done) {
        // The window offers a new run.
        auto* start = control<QPushButton>(name, QStringLiteral("Command1"));
        done = start && start->isEnabled();
    }
    return done && !QTest::currentTestFailed();
}

bool TestMonkey::completeTevu1()
{
    Form* w = window(QStringLiteral("tevu1"));
    auto* start = w->control<QPushButton>(QStringLiteral("Command1"));
    // A disabled Start button means that a run is already on; it is then continued from where the
    // user left it.
    if (start->isEnabled())
        click(start);
    // 35 words, each maybe after a wrong answer.
    for (int i = 0; i < 100 && !heardCompletion(); ++i) {
        // The limit of 100 rounds ends the loop even if the exercise stops moving on. In each
        // round the program is asked for the solution, which is then typed back as the answer.
        const std::optional<QString> form = askSolution(w->control<QPushButton>(QStringLiteral("Command12")));
        if (!form)
            return false;
        // The whole form in the word box; the ending box stays empty.
        w->control<TextBox>(QStringLiteral("Text2"))->setText(QString());
        answer(w->control<TextBox>(QStringLiteral("Text1")), *form);
        if (QTest::currentTestFailed())
            return false;
    }
    // Asked once more because the message may have come with the answer of the last round, after
    // which the loop condition stops at the count.
    return heardCompletion();
}

bool TestMonkey::completeTevu2()
{
    auto* w = qobject_cast<Tevu2*>(window(QStringLiteral("tevu2")));
    auto* start = w->control<QPushButton>(QStringLiteral("Command1"));
    if (start->isEnabled())
        click(start);
    // Up to 50 items in a Plus run of exercise 3.
    for (int i = 0; i < 150 && !heardCompletion(); ++i) {
        const std::optional<QString> key = askSolution(w->control<QPushButton>(QStringLiteral("Command8")));
        if (!key)
            return false;
        // Noted before answering, so that the check below can tell whether the answer was taken:
        // if 4 items were done and 4 are done afterwards, the solution was refused. Selector 3 is
        // exempt from that check and has only the limit of 150 rounds.
        const int before = w->run().itemsdone();
        // With selector 3 the answer goes into Text2, with the other two into Text1.
        answer(w->control<TextBox>(w->run().selector() == 3 ? "Text2" : "Text1"), *key);
        if (QTest::currentTestFailed())
            return false;
        if (!heardCompletion() && w->run().itemsdone() <= before && w->run().selector() != 3) {
            qWarning("tevu2: the solution '%s' was not taken", qPrintable(*key));
            return false;
        }
    }
    return heardCompletion();
}

bool TestMonkey::completeTevu5()
{
    auto* w = qobject_cast<Tevu5*>(window(QStringLiteral("tevu5")));
    auto* start = w->control<QPushButton>(QStringLiteral("Command1"));
    if (start->isEnabled())
        click(start);
    const auto gap = [w](int i) { return w->control<TextBox>("Text1", i); };
    for (int i = 0; i < 60 && !heardCompletion(); ++i) {
        // The user may have left the current gap on one that is already locked. In that case the
        // first unlocked gap is looked for and given the focus.
        int open = w->run().curgap();
        if (gap(open)->isLocked()) {
            open = -1;
            for (int g = 0; g < ex5::gapCount && open < 0; ++g)
                open = gap(g)->isLocked() ? -1 : g;
            // Every gap is locked and yet no completion message has come, so the run cannot be
            // finished.
            if (open < 0)
                return false;
            focus(gap(open));
        }
        const std::optional<QString> key = askSolution(w->control<QPushButton>(QStringLiteral("Command4")));
        if (!key) {
            // The state of the gap and of the button, together with the feedback heard, is printed
            // here because the caller only learns that the run did not complete.
            qWarning("tevu5: no solution for gap %d (current %d, locked %d, %d done)", open, w->run().curgap(),
                     int(gap(w->run().curgap())->isLocked()), w->run().gapsdone());
            auto* b = w->control<QPushButton>(QStringLiteral("Command4"));
            qWarning("  Solution visible %d enabled %d text %s window visible %d", b->isVisible(), b->isEnabled(),
                     qPrintable(b->text()), w->isVisible());
            for (const Feedback& f : std::as_const(m_heard))
                qWarning("  heard %s", qPrintable(f.describe()));
            return false;
        }
        // Reads curgap() again instead of using open, so the answer goes to the gap the run itself
        // holds as current after the focus change.
        answer(gap(w->run().curgap()), *key);
        if (QTest::currentTestFailed())
            return false;
    }
    return heardCompletion();
}

bool TestMonkey::completeTevu6()
{
    auto* w = qobject_cast<Tevu6*>(window(QStringLiteral("tevu6")));
    auto* start = w->control<QPushButton>(QStringLiteral("Command1"));
    if (start->isEnabled())
        click(start);
    const auto gap = [w](int i) { return w->control<TextBox>("Text2", i); };
    for (int i = 0; i < 80 && !heardCompletion(); ++i) {
        // The loop condition has just found no completion message, so a run that is no longer on
        // ended without one.
        if (!w->run().running())
            return false;
        int current = w->run().curgap();
        // If the current gap is already done, the first open one is taken; with none open and no
        // completion message the run has failed.
        if (!w->run().isOpen(current)) {
            current = -1;
            for (int g = 0; g < ex6::gapCount && current < 0; ++g)
                current = w->run().isOpen(g) ? g : -1;
            if (current < 0)
                return false;
        }
        focus(gap(current));
        const std::optional<QString> key = askSolution(w->control<QPushButton>(QStringLiteral("Command13")));
        // An empty optional is unequal to any string, so a missing solution ends here too, and
        // *key below has a value. Beyond that, the answer shown has to be the key the run holds
        // for its current gap.
        if (key != w->run().key(w->run().curgap())) {
            qWarning("tevu6: Solution said '%s', the key of gap %d is '%s'", qPrintable(key.value_or("(nothing)")),
                     w->run().curgap(), qPrintable(w->run().key(w->run().curgap())));
            return false;
        }
        answer(gap(w->run().curgap()), *key);
        if (QTest::currentTestFailed())
            return false;
    }
    return heardCompletion();
}

// Supplies main() for the test class. The moc include after it is needed because a class with
// Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
