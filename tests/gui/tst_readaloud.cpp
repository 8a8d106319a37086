// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/random.h"
#include "support/recordingvoice.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace uitest;
using speech::Availability;
using testsupport::rFor;

namespace {

// Drives the exercise windows with a recording voice in place of a real one and compares the exact
// texts handed to it. A voice is installed and the box watcher armed before each test; cleanup()
// takes away the voice and the scripted draws. A test that needs a certain item fixes the draws
// first, opens a window, triggers its mnuSpeak action, clicks through the item and collects what
// was said with take(). That order matters: draws set after Start, or a voice installed after the
// switch, would come too late for the item under test.
QAction* speakItem(Form* form)
{
    return form ? form->findChild<QAction*>(QStringLiteral("mnuSpeak")) : nullptr;
}

// F5 in the window, wherever its focus is.
void pressF5(QWidget* form)
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The key goes to the focused widget, as a real press would, so F5 is also tried from inside a
    // text box. focusWidget() is null when nothing has the focus; the form itself then gets the
    // key.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : form, Qt::Key_F5);
}

} // namespace

// Read aloud: the switch in every exercise window, and what each exercise says through the voice.
class TestReadAloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProgram(); }
    void init()
    {
        m_voices.install();
        m_watch.arm();
    }
    void cleanup();

    // The shared rows also bring in windows whose names do not start with tevu, so the one test
    // covers windows with the item and windows without it.
    void offWhenTheProgramStarts_data() { everyWindow_data(); }
    void offWhenTheProgramStarts();
    void carriesOverToEveryWindow();
    void whatIsSaid_data();
    void whatIsSaid();
    void silentWhenOff();
    void saidOnceTheVoiceIsReady();
    void unavailable_data();
    void unavailable();

private:
    void switchOn(Form* form);

    ModalWatcher m_watch;
    RecordingVoices m_voices;
};

// QtTest calls this after a failed test too, so a test that stops halfway leaves neither its voice
// nor its draws to the next one.
void TestReadAloud::cleanup()
{
    finishQuietly(m_watch);
    m_voices.uninstall();
    common::setRandomSource({});
}

// trigger() flips the action, so Read aloud must be off beforehand; if it were on, this would
// switch it off and fail the last check. The enabled check comes first because trigger() does
// nothing on a disabled action.
void TestReadAloud::switchOn(Form* form)
{
    QAction* item = speakItem(form);
    QVERIFY(item && item->isEnabled());
    item->trigger();
    QVERIFY(item->isChecked());
}

// In every exercise window the item stands below On&Top, unchecked, and no voice is made before
// it is switched on; the main menu and the About box have none.
void TestReadAloud::offWhenTheProgramStarts()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    Form* form = showWindow(name, selector);
    QVERIFY(form);
    QAction* item = speakItem(form);
    if (!name.startsWith(QStringLiteral("tevu"))) {
        QVERIFY(!item);
        return;
    }
    QVERIFY(item);
    const QList<QAction*> options = form->findChild<QMenu*>(QStringLiteral("mnuOptions"))->actions();
    // Number and order are both fixed here, so a further entry in this menu needs a change to this
    // test.
    QCOMPARE(options.size(), 2);
    QCOMPARE(options[0]->objectName(), QStringLiteral("mnuOntop"));
    QCOMPARE(options[1], item);
    QCOMPARE(item->text(), QStringLiteral("&Read aloud"));
    QVERIFY(item->isCheckable() && !item->isChecked() && item->isEnabled());
    QVERIFY(item->statusTip().contains(QStringLiteral("F5")));
    QCOMPARE(m_voices.made, 0);
}

// Switched in one window, Read aloud is on in the next one opened, and off again likewise; one
// voice serves the whole run, asked for Hungarian.
void TestReadAloud::carriesOverToEveryWindow()
{
    Form* form = showWindow(QStringLiteral("tevu1"), 0);
    switchOn(form);
    QCOMPARE(m_voices.made, 1);
    QCOMPARE(m_voices.last->locales, QList<QLocale>{QLocale(QLocale::Hungarian, QLocale::Hungary)});

    click(form->control<QPushButton>(QStringLiteral("Command9"))); // "&6"
    settle();
    Form* tevu6 = window(QStringLiteral("tevu6"));
    QVERIFY(speakItem(tevu6)->isChecked());
    speakItem(tevu6)->trigger();
    QVERIFY(!speakItem(tevu6)->isChecked());

    click(tevu6->control<QPushButton>(QStringLiteral("Command5"))); // "&2"
    settle();
    QAction* item = speakItem(window(QStringLiteral("tevu2")));
    QVERIFY(!item->isChecked());
    // Switching on again, now in a third window, must reuse the voice made in tevu1, hence the
    // count of 1 below.
    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(m_voices.made, 1);
}

// Per exercise: Start, F5, Solution, a right answer with Enter, F5 again. Exercises 5 and 6 draw no item at
// Start: F5 reads the sentence of the current gap.
void TestReadAloud::whatIsSaid_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selector");
    // The first draw picks the item at Start, the second the one that follows the right answer.
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("answerBox");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("solution");
    // What is said over the five steps, in order. A step that says nothing adds no entry:
    // exercises 1 to 4 have five texts, exercises 5 and 6 four, since Start is silent there.
    QTest::addColumn<QStringList>("said");

    // A word on its own is said as it stands: hajó. After the right answer the accepted form and
    // the next word go out as one text, each turned into a sentence: "hajóval. Bicikli." F5 then
    // repeats just the new word.
    QTest::newRow("exercise 1: the word, the form accepted and the next word")
        << "tevu1" << 0 << QList<double>{rFor(1, 1, 35), rFor(2, 1, 35)} << "Text2"
        << "val"
        << "Command12" << QStringList{"hajó", "hajó", "hajóval", "hajóval. Bicikli.", "bicikli"};
    QTest::newRow("exercise 2: the question and the word in brackets")
        << "tevu2" << 2 << QList<double>{rFor(0, 0, 7), rFor(5, 0, 7)} << "Text1"
        << "Vonattal utazunk."
        << "Command8"
        << QStringList{"Ti mivel utaztok Szegedre? Vonattal.", "Ti mivel utaztok Szegedre? Vonattal.",
                       "Vonattal utazunk.", "Vonattal utazunk. Kivel bérel lakást Albert? Péter, Viktor.",
                       "Kivel bérel lakást Albert? Péter, Viktor."};
    // The gap is said as a dash and the verb follows as a sentence of its own: "Tesz." Once teszel
    // is accepted it fills the dash, and the next sentence follows in the same text.
    QTest::newRow("exercise 3: the sentence with its gap, and the verb")
        << "tevu2" << 3 << QList<double>{rFor(3, 0, 9), rFor(0, 0, 9)} << "Text2"
        << "teszel"
        << "Command8"
        << QStringList{"Mennyi cukrot – a kávédba? Tesz.", "Mennyi cukrot – a kávédba? Tesz.", "teszel",
                       "Mennyi cukrot teszel a kávédba? Melyik süteményt – ? Kér.", "Melyik süteményt – ? Kér."};
    QTest::newRow("exercise 4: the speaker's words and the verb of saying")
        << "tevu2" << 4 << QList<double>{rFor(3, 0, 8), rFor(0, 0, 8)} << "Text1"
        << "A gyerekek azt mondják, hogy nagyon szeretik a palacsintát."
        << "Command8"
        << QStringList{"gyerekek: Nagyon szeretjük a palacsintát. Mond.",
                       "gyerekek: Nagyon szeretjük a palacsintát. Mond.",
                       "A gyerekek azt mondják, hogy nagyon szeretik a palacsintát.",
                       "A gyerekek azt mondják, hogy nagyon szeretik a palacsintát. Éva: Én nem ehetek süteményt. "
                       "Mond.",
                       "Éva: Én nem ehetek süteményt. Mond."};
    // Unlike in exercise 3 the gap is not marked: meghív is said without its ending. Solution says
    // the completed word, meghívják, and the answer ják gives the whole sentence. By the last F5
    // the current gap is in the next sentence.
    QTest::newRow("exercise 5: the sentence of the gap, the word it completes")
        << "tevu5" << 0 << QList<double>{} << "Text1(0)"
        << "ják"
        << "Command4"
        << QStringList{"Miklósék meghív a barátaikat egy étterembe.", "meghívják",
                       "Miklósék meghívják a barátaikat egy étterembe.",
                       "Először otthon iszik egy pohár konyakot, és beszélget egy kicsit."};
    QTest::newRow("exercise 6: the sentence of the gap, the word it completes")
        << "tevu6" << 0 << QList<double>{} << "Text2(0)"
        << "ok"
        << "Command13"
        << QStringList{"A magyar szeretnek jól enni és inni.", "magyarok", "A magyarok szeretnek jól enni és inni.",
                       "Általában egy nap háromszor esznek: reggel reggeliz, délben ebédel, és este vacsoráz."};
}

void TestReadAloud::whatIsSaid()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    QFETCH(QList<double>, draws);
    QFETCH(QString, answerBox);
    QFETCH(QString, answer);
    QFETCH(QString, solution);
    QFETCH(QStringList, said);
    common::setRandomSource(testsupport::ScriptedRandom::cycling(draws));
    Form* form = showWindow(name, selector);
    switchOn(form);

    QStringList heard;
    click(form->control<QPushButton>(QStringLiteral("Command1")));
    // take() hands over what was said since the call before, so the pieces add up to the whole run
    // without repeats.
    heard += m_voices.take();
    auto* box = form->control<TextBox>(answerBox);
    QVERIFY(box);
    focus(box);
    pressF5(form);
    heard += m_voices.take();
    click(form->control<QPushButton>(solution));
    heard += m_voices.take();
    QCOMPARE(m_watch.take().size(), 1); // the solution's box
    focus(box);
    box->setText(answer);
    pressEnter(box);
    heard += m_voices.take();
    pressF5(form);
    heard += m_voices.take();
    QCOMPARE(heard, said);
}

// Off, a whole item is done and nothing is said, nor is any voice made.
void TestReadAloud::silentWhenOff()
{
    common::setRandomSource(testsupport::ScriptedRandom::cycling({rFor(1, 1, 35)}));
    Form* form = showWindow(QStringLiteral("tevu1"), 0);
    // On and off again, so that a voice exists and the silence comes from the switch, not from the
    // lack of a voice.
    switchOn(form);
    speakItem(form)->trigger(); // off again
    QCOMPARE(m_voices.take(), QStringList());
    click(form->control<QPushButton>(QStringLiteral("Command1")));
    click(form->control<QPushButton>(QStringLiteral("Command12")));
    m_watch.take();
    auto* suffix = form->control<TextBox>(QStringLiteral("Text2"));
    focus(suffix);
    pressF5(form);
    suffix->setText(QStringLiteral("val"));
    click(form->control<QPushButton>(QStringLiteral("Command2")));
    QCOMPARE(m_voices.take(), QStringList());

    // A run that never switches it on never makes a voice.
    m_voices.install();
    form = showWindow(QStringLiteral("tevu6"), 0);
    click(form->control<QPushButton>(QStringLiteral("Command1")));
    click(form->control<QPushButton>(QStringLiteral("Command13")));
    m_watch.take();
    QCOMPARE(m_voices.made, 0);
}

// A voice that takes its time to open: the item shown meanwhile is said once it is ready, and
// only the last of those said meanwhile.
void TestReadAloud::saidOnceTheVoiceIsReady()
{
    // Takes the place of the voice from init(). With true it stays unready until answer() is
    // called.
    m_voices.install(Availability::Ready, true);
    common::setRandomSource(testsupport::ScriptedRandom::cycling({rFor(1, 1, 35)}));
    Form* form = showWindow(QStringLiteral("tevu1"), 0);
    switchOn(form);
    // Start asks for hajó and Solution for hajóval, and neither is heard yet. After answer() the
    // later one alone comes out.
    click(form->control<QPushButton>(QStringLiteral("Command1")));
    click(form->control<QPushButton>(QStringLiteral("Command12")));
    m_watch.take();
    QCOMPARE(m_voices.take(), QStringList());
    m_voices.last->answer();
    QCOMPARE(m_voices.take(), QStringList{"hajóval"});
    QVERIFY(speakItem(form)->isChecked());
}

// Without a Hungarian voice the item is disabled, unchecked, and says why and which package
// mends it, in this window and the next; the exercise goes on as ever.
void TestReadAloud::unavailable_data()
{
    QTest::addColumn<int>("availability");
    // False means that no voice is installed at all; the availability is then not passed on, as
    // there is no voice to report it.
    QTest::addColumn<bool>("withVoice");
    QTest::addColumn<QString>("package");
    QTest::newRow("no engine") << int(Availability::NoEngine) << false << "qt6-speech-speechd-plugin";
    QTest::newRow("no speech service") << int(Availability::NoService) << true << "speech-dispatcher";
    QTest::newRow("no Hungarian voice") << int(Availability::NoVoice) << true << "speech-dispatcher-espeak-ng";
}

void TestReadAloud::unavailable()
{
    QFETCH(int, availability);
    QFETCH(bool, withVoice);
    QFETCH(QString, package);
    if (withVoice)
        m_voices.install(Availability(availability));
    else
        m_voices.uninstall();
    common::setRandomSource(testsupport::ScriptedRandom::cycling({rFor(1, 1, 35)}));
    Form* form = showWindow(QStringLiteral("tevu1"), 0);
    QAction* item = speakItem(form);
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!item->isEnabled());
    // The reason given before this ending is left open; what must match is the package named for
    // the row.
    QVERIFY2(item->statusTip().endsWith(QStringLiteral("install the package ") + package + u'.'),
             qPrintable(item->statusTip()));
    QCOMPARE(item->toolTip(), item->statusTip());
    // Copied before the move to tevu6, because the action belongs to a window that gives way to
    // the next one.
    const QString tip = item->statusTip();

    click(form->control<QPushButton>(QStringLiteral("Command1")));
    QCOMPARE(form->control<TextBox>(QStringLiteral("Text1"))->text(), QStringLiteral("hajó"));
    QCOMPARE(m_voices.take(), QStringList());

    click(form->control<QPushButton>(QStringLiteral("Command9"))); // "&6"
    settle();
    QAction* next = speakItem(window(QStringLiteral("tevu6")));
    QVERIFY(!next->isEnabled() && !next->isChecked());
    QCOMPARE(next->statusTip(), tip);
}

QTEST_MAIN(TestReadAloud)
#include "tst_readaloud.moc"
