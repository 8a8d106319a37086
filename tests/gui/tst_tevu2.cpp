// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registry.h"
#include "common/values.h"
#include "exercises/ex234/tevu2.h"
#include "exercises/ex234/tevu2pictures.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <random>

using namespace uitest;
using testsupport::rFor;
using namespace Qt::StringLiterals;

namespace {

// The scripted values first, then a seeded sequence.
common::RandomSource scripted(QList<double> values, unsigned seed = 11)
{
    // The seed is fixed, so the draws after the listed values are the same each time the test
    // runs. An empty list gives the seeded sequence from the start.
    return testsupport::ScriptedRandom::thenSeeded(std::move(values), seed);
}

// Written the way heard() reports a box: icon letter, colon, text. This one closes a run of
// exercise 3, and also a run of exercise 2 or 4 that Plus has abandoned.
const QString ended =
    u"x:The exercise has been accomplished. If you want to restart it, click the\"Restart\" button."_s;
// Closes a complete run of exercise 2 or 4, with the exclamation icon and no beep before it.
const QString accomplished =
    u"!:The exercise has been accomplished. If you want to restart it, click the \"Restart\" button."_s;

} // namespace

// Tests the one window that serves exercises 2, 3 and 4. open() starts it with a selector; answers
// go in through answer() and feedback comes out through heard(). The tests look at the controls
// and at the run object behind them, whose item number leads rightAnswer() to the key. Plus and
// the go-to buttons change the variant or the exercise in the same window, so the helpers ask the
// run for its exercise each time.
class TestTevu2 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void opening_data();
    void opening();
    void wholeBaseRun_data();
    void wholeBaseRun();
    void wholePlusRun_data();
    void wholePlusRun();
    void tidyUpBeforeTheCheck_data();
    void tidyUpBeforeTheCheck();
    void wrongAnswersChangeNothing_data();
    void wrongAnswersChangeNothing();
    void plusDuringARun_data();
    void plusDuringARun();
    void switchDuringARun_data();
    void switchDuringARun();
    void basePersonPictures_data();
    void basePersonPictures();
    void plusPersonPicture();
    void picturesArePainted();
    void solutionAndEnterOnlyWhileAnItemIsOnShow();
    void helpAndCharGiveTheAnswerBoxBack_data();
    void helpAndCharGiveTheAnswerBoxBack();
    void anyClicksAndKeys();

private:
    // Without a source the draws come from the seeded sequence. A test that needs a certain item
    // passes its own script.
    void open(int selector, common::RandomSource random = {});
    QPushButton* button(const char* name) const { return m_window->control<QPushButton>(QString::fromLatin1(name)); }
    TextBox* box(const char* name) const { return m_window->control<TextBox>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) const { return m_window->control<QLabel>(QString::fromLatin1(name)); }
    // Exercise 3 takes only the verb, in its own box; the other two take a whole sentence. The
    // choice follows the run, so it stays right after a switch.
    TextBox* answerBox() const { return box(m_window->run().selector() == 3 ? "Text2" : "Text1"); }
    // Gives the number of the visible picture, -1 if there is none, or 99 if more than one is
    // visible.
    int shownPicture() const;
    QString rightAnswer() const;
    void typeKeys(TextBox* target, const QString& text);
    // With typed set, the text goes in key by key through the box's table; otherwise it is set in
    // one piece.
    void answer(const QString& text, bool typed);
    QStringList heard();

    ModalWatcher m_watch;
    // Not owned. It is valid from open() until the window closes, and cleanup() clears it.
    Tevu2* m_window = nullptr;
};

void TestTevu2::initTestCase()
{
    setUpProgram();
}

void TestTevu2::init()
{
    m_watch.arm();
}

void TestTevu2::cleanup()
{
    finishQuietly(m_watch);
    // The next test must not go on with the draws of this one.
    common::setRandomSource({});
    m_window = nullptr;
}

void TestTevu2::open(int selector, common::RandomSource random)
{
    // An empty source counts as false, and the seeded one takes its place.
    common::setRandomSource(random ? std::move(random) : scripted({}));
    startProgram();
    // Opens the window directly with the main window and the selector as arguments, without going
    // through the menu.
    registry::open(window("alap"), u"tevu2"_s, short(selector));
    settle();
    m_window = qobject_cast<Tevu2*>(window("tevu2"));
    QVERIFY(m_window);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

int TestTevu2::shownPicture() const
{
    // With pictures 2 and 4 visible the value goes from -1 to 2 and then to 99, which matches no
    // person and so fails any comparison.
    int shown = -1;
    for (int i = 0; i < 6; ++i) {
        if (m_window->control("Image1", i)->isVisible())
            shown = shown < 0 ? i : 99;
    }
    return shown;
}

// The key of the item on show, as the banks hold it.
QString TestTevu2::rightAnswer() const
{
    const ex234::Tevu2Run& run = m_window->run();
    // The item number is an index from 0 into the bank, so an item must have been drawn. For
    // exercise 3's Plus variant the tests take the answer from Solution instead, since it depends
    // on the person drawn as well.
    const auto i = size_t(run.itemno());
    switch (run.selector()) {
    case 3:
        return run.ex3keys()[i];
    case 4:
        return run.ex4keys()[i];
    default:
        return run.ex2keys()[i];
    }
}

// Types as a learner does on an English keyboard: each Hungarian letter with the key that
// stands for it.
void TestTevu2::typeKeys(TextBox* target, const QString& text)
{
    // The text is given in Hungarian; keystrokes() finds the keys, and the box's table turns them
    // back into the letters.
    QTest::keyClicks(target, keystrokes(text));
}

// Replaces the answer box's text, by keys or as pasted, and presses Enter.
void TestTevu2::answer(const QString& text, bool typed)
{
    TextBox* target = answerBox();
    focus(target);
    if (typed) {
        // The box may hold the single space that a new item puts there, so it is emptied before
        // typing.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
        typeKeys(target, text);
    } else {
        target->setText(text);
    }
    pressEnter(target);
}

// What the user heard and saw since the last call: "beep", or a box as its icon ("!"
// exclamation, "x" critical stop, "i" information) and text; every box has the program's title
// and one OK button.
QStringList TestTevu2::heard()
{
    QStringList events;
    for (const Feedback& f : m_watch.take()) {
        // A beep has no icon or text, so it is dealt with before those are read.
        if (f.type == Feedback::Beep) {
            events << u"beep"_s;
            continue;
        }
        const QString icon = f.icon == QMessageBox::Warning       ? u"!"_s
                             : f.icon == QMessageBox::Critical    ? u"x"_s
                             : f.icon == QMessageBox::Information ? u"i"_s
                                                                  : u"?"_s;
        QString event = icon + u':' + f.text;
        // A wrong title or button is added to the text instead of failing here, so the comparison
        // in the calling test fails and shows it.
        if (f.title != common::apptitle || f.buttons != QMessageBox::StandardButtons(QMessageBox::Ok))
            event += u" [title or buttons wrong]"_s;
        events << event;
    }
    return events;
}

void TestTevu2::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Start") << "Command1" << twips(0, 0, 1215, 495) << "&Start";
    QTest::newRow("Help") << "Command4" << twips(1200, 0, 1095, 495) << "&Help";
    QTest::newRow("Solution") << "Command8" << twips(2280, 0, 1215, 495) << "So&lution";
    QTest::newRow("Exit") << "Command3" << twips(3480, 0, 1095, 495) << "&Exit";
    QTest::newRow("Go to") << "Label4" << twips(4560, 120, 1815, 375) << "Go to exercise:";
    // The go-to buttons stand 480 twips apart: "&1" at 6360, "&4" at 7800 and "&6" at 8760.
    QTest::newRow("&1") << "Command5" << twips(6360, 0, 495, 495) << "&1";
    QTest::newRow("&4") << "Command10" << twips(7800, 0, 495, 495) << "&4";
    // 8760 + 495 = 9255 twips, which is 30 more than the client width of 9225.
    QTest::newRow("&6") << "Command12" << twips(8760, 0, 495, 495) << "&6";
    QTest::newRow("instruction") << "Label2" << twips(240, 600, 6615, 375)
                                 << "2. Answer the questions using the words in brackets.";
    QTest::newRow("history") << "Text4" << twips(240, 960, 8775, 2175) << "";
    QTest::newRow("speaker") << "Label7" << twips(120, 3360, 1695, 375) << "";
    QTest::newRow("question") << "Label3" << twips(1800, 3360, 6135, 375) << "";
    QTest::newRow("bracket") << "Label6" << twips(6960, 3360, 2175, 375) << "";
    QTest::newRow("sentence box") << "Text1" << twips(240, 3960, 8895, 405) << "";
    // The three pieces of exercise 3 join up: this one ends at 600 + 3615 = 4215, where the verb
    // box begins at 4200, and the verb box ends at 6015, where the ending begins at 6000. They lie
    // over the sentence box, so only one of the two sets may be visible.
    QTest::newRow("beginning") << "Text3" << twips(600, 3960, 3615, 435) << "";
    QTest::newRow("verb box") << "Text2" << twips(4200, 3960, 1815, 435) << "";
    QTest::newRow("ending") << "Text5" << twips(6000, 3960, 2655, 435) << "";
    QTest::newRow("Next") << "Command2" << twips(4080, 4440, 1215, 495) << "&Next";
    QTest::newRow("Plus note") << "Label1" << twips(3120, 4920, 5055, 615)
                               << "If you want to practise with an extended variant of the selected exercise, click "
                                  "the \"Plus\" button.";
    QTest::newRow("Plus") << "Plus" << twips(8160, 4920, 975, 495) << "&Plus";
    QTest::newRow("Char") << "Command9" << twips(120, 5400, 855, 495) << "&Char";
    QTest::newRow("key panel") << "Label5" << twips(960, 5520, 8175, 375) << "";
    // All six pictures share one place, so at most one may be visible at a time.
    for (int i = 0; i < 6; ++i)
        QTest::addRow("Image1(%d)", i) << u"Image1(%1)"_s.arg(i) << twips(1080, 4560, 630, 645) << "";
}

void TestTevu2::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    open(2);
    // The controls of the other exercises exist here too, though hidden, so one exercise is enough
    // to check every place.
    QWidget* widget = m_window->control(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    // "&6" reaches past the right edge of the window, as designed.
    if (name != "Command12")
        QVERIFY(m_window->client()->rect().contains(place));
    // A row without a caption means that the control must be empty at opening. The key panel is
    // the one control left out of this check.
    if (!caption.isEmpty())
        QCOMPARE(uitest::text(widget), caption);
    else if (name != "Label5")
        QVERIFY2(uitest::text(widget).isEmpty(), "empty when the window opens");
}

void TestTevu2::opening_data()
{
    // ownButton is the go-to button of the exercise being opened, the one that must be disabled.
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("ownButton");
    QTest::newRow("2") << 2 << "2. Answer the questions using the words in brackets."
                       << "Command6";
    QTest::newRow("3") << 3 << "3. Put in the correct form of the verb. Pay attention to the person."
                       << "Command7";
    QTest::newRow("4") << 4 << "4. Make sentences. Use reported speech."
                       << "Command10";
}

void TestTevu2::opening()
{
    QFETCH(int, selector);
    QFETCH(QString, instruction);
    QFETCH(QString, ownButton);
    open(selector);
    QCOMPARE(m_window->objectName(), u"tevu2"_s);
    QCOMPARE(m_window->windowTitle(), common::apptitle + u": %1"_s.arg(selector));
    // 15 twips make a pixel, so the client area is 615 pixels wide.
    QCOMPARE(m_window->client()->width(), 9225 / 15);
    QCOMPARE(m_window->client()->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
    QVERIFY(m_window->isTopmost());
    QCOMPARE(label("Label2")->text(), instruction);
    // Passes only if the exercise's own button is disabled and the other five are enabled.
    for (const char* name : {"Command5", "Command6", "Command7", "Command10", "Command11", "Command12"})
        QCOMPARE(button(name)->isEnabled(), ownButton != QLatin1String(name));
    QCOMPARE(box("Text1")->isVisible(), selector != 3);
    for (const char* name : {"Text2", "Text3", "Text5"})
        QCOMPARE(box(name)->isVisible(), selector == 3);
    QVERIFY(button("Command1")->isEnabled());
    QVERIFY(!button("Command2")->isEnabled());
    // Next is already the default button while disabled, so Enter does nothing until Start enables
    // it.
    QCOMPARE(m_window->defaultButton(), button("Command2"));
    QVERIFY(button("Plus")->isVisible() && label("Label1")->isVisible());
    // -1 means that no picture is visible before an item is drawn.
    QCOMPARE(shownPicture(), -1);

    // The look of the boxes: red verb box, green history, locked pieces of the exercise-3 line
    // that read into the verb box.
    QCOMPARE(box("Text2")->palette().color(QPalette::Base), QColor(255, 0, 0));
    QCOMPARE(box("Text2")->palette().color(QPalette::Text), QColor(255, 255, 255));
    QCOMPARE(box("Text4")->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
    QVERIFY(box("Text3")->isLocked() && box("Text5")->isLocked() && !box("Text2")->isLocked());
    QCOMPARE(box("Text3")->textAlignment(), Qt::AlignRight);
    QCOMPARE(box("Text5")->textAlignment(), Qt::AlignLeft);
    QCOMPARE(box("Text1")->textAlignment(), Qt::AlignHCenter);
    QCOMPARE(label("Label1")->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x40));
    QCOMPARE(label("Label1")->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xC0));
}

void TestTevu2::wholeBaseRun_data()
{
    // The counts are the sizes of the base variants. Items are numbered from 0, so exercise 2
    // draws from 0 to 7.
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("count");
    QTest::newRow("exercise 2") << 2 << 8;
    QTest::newRow("exercise 3") << 3 << 10;
    QTest::newRow("exercise 4") << 4 << 9;
}

// A run typed through real keys: each item of the range once, then the end of the run, and a
// Restart that keeps the history.
void TestTevu2::wholeBaseRun()
{
    QFETCH(int, selector);
    QFETCH(int, count);
    open(selector);
    click(button("Command1"));
    QVERIFY(!button("Command1")->isEnabled() && button("Command2")->isEnabled());
    QCOMPARE(m_window->focusWidget(), answerBox());
    if (selector != 3) {
        // A new item puts one space into the sentence box with the caret behind it, and typing
        // goes on from there.
        QCOMPARE(box("Text1")->text(), u" "_s);
        QCOMPARE(box("Text1")->caretPosition(), 1);
        // Only the first question of a run has two spaces in front; from the second item on,
        // exercise 2 shows the question just as the bank has it.
        QCOMPARE(label("Label3")->text().left(2), u"  "_s);
    }

    QSet<int> shown;
    QStringList history;
    QString lastBracket;
    QStringList lastItem;
    for (int n = 0; n < count; ++n) {
        const int item = m_window->run().itemno();
        // A base run must stay within its first count items and must not repeat one.
        QVERIFY2(item < count && !shown.contains(item), qPrintable(QString::number(item)));
        shown.insert(item);
        if (n > 0 && selector == 2)
            QCOMPARE(label("Label3")->text(), m_window->run().ex2questions()[size_t(item)]);
        // Kept from before the answer, because the end of the run is compared with what the last
        // item showed.
        lastBracket = label("Label6")->text();
        lastItem = {label("Label7")->text(), label("Label3")->text(), lastBracket};
        const QString key = rightAnswer();
        // Exercise 3 records the whole sentence, put together from its two locked pieces and the
        // verb. They are read now, since a right answer changes them.
        history << (selector == 3 ? box("Text3")->text() + key + box("Text5")->text() : key);
        answer(key, true);
        // The message at the end of the run is left in the watcher for the checks below the loop.
        if (n + 1 < count)
            QCOMPARE(heard(), QStringList());
    }
    // join() puts line breaks only between the entries, so the one after the last entry is added
    // by hand.
    QCOMPARE(box("Text4")->text(), history.join(u'\n') + u'\n');
    QCOMPARE(button("Command1")->text(), u"&Restart"_s);
    QVERIFY(!button("Command2")->isEnabled());
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(m_window->focusWidget(), button("Command1"));
    if (selector == 3) {
        QCOMPARE(heard(), QStringList({u"beep"_s, ended}));
        // Exercise 3 takes the default button away at the end of the run; the other two keep Next
        // as default, though disabled.
        QVERIFY(m_window->defaultButton() == nullptr);
        for (const char* name : {"Text2", "Text3", "Text5"})
            QCOMPARE(box(name)->text(), QString());
        QCOMPARE(shownPicture(), -1);
    } else {
        QCOMPARE(heard(), QStringList({accomplished}));
        QCOMPARE(m_window->defaultButton(), button("Command2"));
        // At the end exercise 2 clears the question but leaves the bracket, while exercise 4
        // leaves the last item and its answer in place.
        if (selector == 2) {
            QCOMPARE(label("Label3")->text(), QString());
            QCOMPARE(label("Label6")->text(), lastBracket);
        } else {
            QCOMPARE(QStringList({label("Label7")->text(), label("Label3")->text(), label("Label6")->text()}),
                     lastItem);
            QCOMPARE(box("Text1")->text(), history.last());
        }
        // Enter in the sentence box no longer presses Next.
        focus(box("Text1"));
        // Next is still the default button here, but it is disabled, so Enter finds nothing to
        // press.
        pressEnter(box("Text1"));
        QCOMPARE(heard(), QStringList());
    }

    // Restart: a fresh run whose lines go below those of the run before.
    click(button("Command1"));
    QVERIFY(button("Command2")->isEnabled());
    // Restart has to give exercise 3 its default button back, or Enter would not send the answer
    // below.
    QCOMPARE(m_window->defaultButton(), button("Command2"));
    const QString key = rightAnswer();
    history << (selector == 3 ? box("Text3")->text() + key + box("Text5")->text() : key);
    answer(key, false);
    QCOMPARE(box("Text4")->text(), history.join(u'\n') + u'\n');
    QCOMPARE(heard(), QStringList());
}

void TestTevu2::wholePlusRun_data()
{
    // The Plus counts replace the base counts of 8, 10 and 9.
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("count");
    QTest::newRow("exercise 2") << 2 << 22;
    QTest::newRow("exercise 3") << 3 << 50;
    QTest::newRow("exercise 4") << 4 << 19;
}

// A Plus run answered with what Solution names: every item of the exercise once.
void TestTevu2::wholePlusRun()
{
    QFETCH(int, selector);
    QFETCH(int, count);
    open(selector);
    click(button("Plus"));
    // Plus can be chosen once: the button and its note disappear, and Start must not bring them
    // back.
    QVERIFY(button("Plus")->isHidden() && label("Label1")->isHidden());
    QCOMPARE(m_window->focusWidget(), button("Command1"));
    click(button("Command1"));
    QVERIFY(button("Plus")->isHidden());

    QSet<int> shown;
    QStringList history;
    for (int n = 0; n < count; ++n) {
        const int item = m_window->run().itemno();
        // Repeats are caught here, and the size of the set after the loop shows that count
        // different items came up.
        QVERIFY2(!shown.contains(item), qPrintable(QString::number(item)));
        shown.insert(item);
        if (selector == 3) {
            // The picture's number is the person's number.
            QCOMPARE(shownPicture(), int(m_window->run().person()));
            // In these items the base wording gives the person away, as in "a kávédba?" or "Ti
            // melyik gyümölcsöt". The Plus variant draws the person, so its wording has to be
            // neutral.
            if (item == 3)
                QCOMPARE(box("Text5")->text(), u" a kávéba?"_s);
            if (item == 6)
                QCOMPARE(box("Text3")->text(), u"Melyik gyümölcsöt "_s);
            if (item == 7)
                QCOMPARE(box("Text3")->text(), u"Milyen bort "_s);
        }
        // The answer comes from the Solution box because in exercise 3 the verb form depends on
        // the person drawn with the item.
        click(button("Command8"));
        const QStringList solution = heard();
        QCOMPARE(solution.size(), 1);
        QVERIFY(solution[0].startsWith(u"i:The correct solution is: "_s));
        QCOMPARE(m_window->focusWidget(), answerBox());
        // Cuts off the fixed beginning of the message and leaves the key alone.
        const QString key = solution[0].mid(QStringLiteral("i:The correct solution is: ").size());
        history << (selector == 3 ? box("Text3")->text() + key + box("Text5")->text() : key);
        answer(key, false);
        if (n + 1 < count)
            QCOMPARE(heard(), QStringList());
    }
    // No item came twice, so this size means that count different items were on show.
    QCOMPARE(shown.size(), count);
    QCOMPARE(heard(), selector == 3 ? QStringList({u"beep"_s, ended}) : QStringList({accomplished}));
    QCOMPARE(box("Text4")->text(), history.join(u'\n') + u'\n');

    // A Restart of exercise 3's Plus variant empties the history first; the others keep it.
    click(button("Command1"));
    QCOMPARE(box("Text4")->text().isEmpty(), selector == 3);
    if (selector == 3) {
        // and brings the base wording back into the banks.
        QCOMPARE(m_window->run().ex3starts()[6], u"Ti melyik gyümölcsöt "_s);
        QCOMPARE(m_window->run().ex3ends()[3], u" a kávédba?"_s);
    }
}

void TestTevu2::tidyUpBeforeTheCheck_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    // Each change of the box, with the number of beeps and boxes heard before it, then the
    // feedback.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("feedback");
    QTest::addColumn<bool>("right");

    const QString fullstop = u"!:"_s + common::msgfullstop;
    const QString capital = u"!:"_s + common::msgcapital;
    const QString wrong = u"!:"_s + common::msgwrong;
    // First the double space goes, silently. Then the message about the full stop comes, and the
    // stop is added after it. The capital is put in while the count is still 1, so its beep and
    // message follow the change.
    QTest::newRow("small letter, double space, no stop")
        << 2 << 0 << "vonattal  utazunk"
        << QStringList{"0 vonattal utazunk", "1 vonattal utazunk.", "1 Vonattal utazunk."}
        << QStringList{fullstop, "beep", capital} << true;
    // Runs of spaces are first cut down to one each. The next step removes the outer spaces and
    // the one before the stop together. None of this is announced.
    QTest::newRow("space before the stop, spaces around")
        << 2 << 0 << "  Vonattal   utazunk . " << QStringList{"0  Vonattal utazunk . ", "0 Vonattal utazunk."}
        << QStringList{} << true;
    // A question mark counts as a closing mark, so no full stop is added and the text does not
    // change before it is judged.
    QTest::newRow("question mark is kept and wrong")
        << 2 << 0 << "Vonattal utazunk?" << QStringList{} << QStringList{"beep", wrong} << false;
    // The space between "utazunk" and "?" stays, because only the one before the very last mark is
    // removed.
    QTest::newRow("only the space before the last mark goes")
        << 2 << 0 << "Vonattal utazunk ? !" << QStringList{"0 Vonattal utazunk ?!"} << QStringList{"beep", wrong}
        << false;
    // The empty box is given a full stop like any other text, and that lone stop is then judged
    // wrong.
    QTest::newRow("empty box") << 2 << 0 << "" << QStringList{"1 ."} << QStringList{fullstop, "beep", wrong} << false;
    // The capital step also covers accented letters: "ő" becomes "Ő" before the comparison fails.
    QTest::newRow("accented small letter") << 2 << 0 << "őzzel" << QStringList{"1 őzzel.", "1 Őzzel."}
                                           << QStringList{fullstop, "beep", capital, "beep", wrong} << false;
    QTest::newRow("speaker without article, small a")
        << 4 << 1 << "a sofőr azt mondja, hogy nem ismeri ezt az utcát."
        << QStringList{"0 A sofőr azt mondja, hogy nem ismeri ezt az utcát."} << QStringList{"beep", capital} << true;
    QTest::newRow("reported question with its mark") << 4 << 5 << "Marika azt kérdezi, hogy milyen bort kérnek?"
                                                     << QStringList{} << QStringList{"beep", wrong} << false;
    // A missing comma is not put in by the tidying, unlike a missing full stop.
    QTest::newRow("no comma before hogy") << 4 << 3 << "A gyerekek azt mondják hogy nagyon szeretik a palacsintát"
                                          << QStringList{"1 A gyerekek azt mondják hogy nagyon szeretik a palacsintát."}
                                          << QStringList{fullstop, "beep", wrong} << false;
}

// The box is tidied step by step, each warning shown in its place, before the comparison.
void TestTevu2::tidyUpBeforeTheCheck()
{
    QFETCH(int, selector);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, feedback);
    QFETCH(bool, right);
    // The scripted value picks the item from the base range, 0 to 7 for exercise 2 and 0 to 8 for
    // exercise 4.
    open(selector, scripted({rFor(item, 0, selector == 2 ? 7 : 8)}));
    click(button("Command1"));
    QCOMPARE(m_window->run().itemno(), item);
    TextBox* text1 = box("Text1");
    focus(text1);
    // Removes the single space that Start put in, so that the box holds just the text of the row.
    QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text1, Qt::Key_Delete);
    typeKeys(text1, typed);

    QStringList seen;
    bool checking = true;
    // Connected after the typing, so that only the changes made by the check are recorded.
    // pending() gives the number of beeps and boxes not yet taken, which places each change among
    // them.
    auto log = connect(text1, &TextBox::changed, this, [&] {
        if (checking)
            seen << QString::number(m_watch.pending()) + u' ' + text1->text();
    });
    // Read before Enter, because a right answer moves the run on to the next item.
    const QString key = rightAnswer();
    pressEnter(text1);
    checking = false;
    // The handler refers to local variables of this test and the window outlives them, so it must
    // not stay connected.
    disconnect(log);
    if (right) {
        // The box is then the key, and the next item puts its single space into it.
        QCOMPARE(seen.mid(0, changes.size()), changes);
        // Of the two spaces one separates the count from the text, and the other is the box's new
        // content. After the first row the entry is "3" and two spaces.
        QCOMPARE(seen.value(changes.size()), QString::number(feedback.size()) + u"  "_s);
        QCOMPARE(box("Text4")->text(), key + u'\n');
        QCOMPARE(m_window->run().itemsdone(), 1);
    } else {
        QCOMPARE(seen, changes);
        QCOMPARE(m_window->run().itemno(), item);
        QCOMPARE(m_window->run().itemsdone(), 0);
        QCOMPARE(box("Text4")->text(), QString());
        QCOMPARE(m_window->focusWidget(), text1);
    }
    QCOMPARE(heard(), feedback);
}

void TestTevu2::wrongAnswersChangeNothing_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("plusmode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("2, keys") << 2 << 0 << "Vonattal utazom." << false;
    QTest::newRow("2, pasted lines") << 2 << 1 << "Vonattal\nutazunk.\r\n\t" << true;
    QTest::newRow("3, keys") << 3 << 0 << "K;ri" << false;
    // The "é" is given as "e" followed by a combining accent, which looks the same but is a
    // different text.
    QTest::newRow("3 Plus, pasted") << 3 << 1 << u"ke\u0301ri ?"_s << true;
    QTest::newRow("3, long paste") << 3 << 0 << QString(5000, u'x') << true;
    // These are raw keys, which the box's table may turn into other characters.
    QTest::newRow("4, keys") << 4 << 1 << "0-=[]\\!?.,:" << false;
    QTest::newRow("4, spaces only pasted") << 4 << 0 << "      " << true;
}

// Any text, typed or pasted, is judged wrong the same way each time and changes nothing else.
void TestTevu2::wrongAnswersChangeNothing()
{
    QFETCH(int, selector);
    QFETCH(int, plusmode);
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    open(selector);
    if (plusmode)
        click(button("Plus"));
    click(button("Command1"));
    // The state of the item is noted before the first attempt and compared after each one.
    const int item = m_window->run().itemno();
    const short person = m_window->run().person();
    const int picture = shownPicture();
    const QStringList labels{label("Label3")->text(), label("Label6")->text(), label("Label7")->text(),
                             box("Text3")->text(), box("Text5")->text()};
    QString first;
    for (int attempt = 0; attempt < 10; ++attempt) {
        TextBox* target = answerBox();
        focus(target);
        if (pasted) {
            target->setText(typed);
        } else {
            target->setText(QString());
            // Goes round typeKeys() on purpose: the row lists the keys themselves, not the letters
            // wanted.
            QTest::keyClicks(target, typed);
        }
        pressEnter(target);
        const QStringList events = heard();
        // Exercises 2 and 4 may first give warnings about the full stop or the capital, so only
        // the last two events are fixed.
        QVERIFY2(events.size() >= 2 &&
                     events.mid(events.size() - 2) == QStringList({u"beep"_s, u"!:"_s + common::msgwrong}),
                 qPrintable(events.join(u" | ")));
        if (attempt == 0)
            first = target->text();
        // The answer box keeps the last attempt, tidied in exercises 2 and 4.
        QCOMPARE(target->text(), first);
        QCOMPARE(m_window->run().itemno(), item);
        // Exercise 3 already counts the item on show, whereas exercises 2 and 4 count an item once
        // it is answered.
        QCOMPARE(m_window->run().itemsdone(), selector == 3 ? 1 : 0);
        QCOMPARE(m_window->run().person(), person);
        QCOMPARE(shownPicture(), picture);
        QCOMPARE(QStringList({label("Label3")->text(), label("Label6")->text(), label("Label7")->text(),
                              box("Text3")->text(), box("Text5")->text()}),
                 labels);
        QCOMPARE(box("Text4")->text(), QString());
        QCOMPARE(m_window->focusWidget(), target);
    }
    // Still the same item: its right answer is taken.
    QString key = rightAnswer();
    // Here the bank alone does not settle the key, so Solution is asked; for the other cases
    // rightAnswer() is enough.
    if (selector == 3 && plusmode) {
        click(button("Command8"));
        const QStringList solution = heard();
        QCOMPARE(solution.size(), 1);
        key = solution[0].mid(QStringLiteral("i:The correct solution is: ").size());
    }
    answer(key, false);
    QCOMPARE(heard(), QStringList());
    QVERIFY(!box("Text4")->text().isEmpty());
}

void TestTevu2::plusDuringARun_data()
{
    QTest::addColumn<int>("selector");
    QTest::newRow("exercise 2") << 2;
    QTest::newRow("exercise 3") << 3;
    QTest::newRow("exercise 4") << 4;
}

// Plus abandons the run: the window is emptied, Next stays enabled and a right answer to the
// item left in the banks ends the run; the next Start runs the Plus variant.
void TestTevu2::plusDuringARun()
{
    QFETCH(int, selector);
    open(selector);
    click(button("Command1"));
    answer(rightAnswer(), false);
    QVERIFY(!box("Text4")->text().isEmpty());
    // This is the key of the second item, which is still on show when Plus is clicked.
    const QString key = rightAnswer();

    click(button("Plus"));
    QVERIFY(button("Plus")->isHidden() && label("Label1")->isHidden());
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(button("Command1")->text(), u"&Start"_s);
    QCOMPARE(m_window->focusWidget(), button("Command1"));
    // Next stays enabled although the item has gone from the window, so an answer can still be
    // sent.
    QVERIFY(button("Command2")->isEnabled());
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
        QCOMPARE(box(name)->text(), QString());
    for (const char* name : {"Label3", "Label6", "Label7"})
        QCOMPARE(label(name)->text(), QString());
    QCOMPARE(shownPicture(), -1);
    QCOMPARE(label("Label2")->text(), ex234::openingInstruction(selector));

    // In exercises 2 and 4 the old key is still accepted. It ends the run with a beep and a
    // message but adds no line to the history.
    if (selector != 3) {
        answer(key, false);
        QCOMPARE(heard(), QStringList({u"beep"_s, ended}));
        QVERIFY(!button("Command2")->isEnabled());
        QCOMPARE(button("Command1")->text(), u"&Restart"_s);
        QCOMPARE(box("Text4")->text(), QString());
    }

    click(button("Command1"));
    // The counts of the Plus variants show that the next Start really took the extended set.
    QCOMPARE(m_window->run().itemcount(), selector == 2 ? 22 : selector == 3 ? 50 : 19);
    QVERIFY(button("Plus")->isHidden() && label("Label1")->isHidden());
    QCOMPARE(m_window->focusWidget(), answerBox());
}

void TestTevu2::switchDuringARun_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("goTo");
    QTest::addColumn<QString>("instruction");
    // The instruction shown after a switch is not always the one shown at opening: exercises 2 and
    // 3 have another wording here.
    QTest::newRow("2 to 3") << 2 << 3 << "Command7"
                            << "3. Put in the correct form of the verb.";
    QTest::newRow("3 to 2") << 3 << 2 << "Command6"
                            << "2. Answer the questions. Use the words in brackets.";
    QTest::newRow("3 to 4") << 3 << 4 << "Command10"
                            << "4. Make sentences. Use reported speech.";
    QTest::newRow("4 to 2") << 4 << 2 << "Command6"
                            << "2. Answer the questions. Use the words in brackets.";
}

void TestTevu2::switchDuringARun()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, goTo);
    QFETCH(QString, instruction);
    open(from);
    // A Plus run with one item answered: the switch brings the base variant and Plus back.
    click(button("Plus"));
    click(button("Command1"));
    QString key = rightAnswer();
    // The run is in its Plus variant, so exercise 3 needs the form for the person drawn.
    if (from == 3) {
        click(button("Command8"));
        // value(0) gives an empty string if nothing was heard, so a missing box leads to a failed
        // check and not to a read past the end.
        key = heard().value(0).mid(QStringLiteral("i:The correct solution is: ").size());
    }
    answer(key, true);
    QCOMPARE(heard(), QStringList());
    // What the answer and picture controls hold now is kept, because the switch leaves part of it
    // standing.
    const int picture = shownPicture();
    const QString text1 = box("Text1")->text();
    const QStringList line{box("Text3")->text(), box("Text2")->text(), box("Text5")->text()};

    click(m_window->control<QPushButton>(goTo));
    QCOMPARE(int(common::selector), from); // written only when the window hands over
    QCOMPARE(m_window->run().selector(), to);
    QCOMPARE(m_window->run().plusmode(), 0);
    QCOMPARE(m_window->windowTitle(), common::apptitle + u": %1"_s.arg(to));
    QCOMPARE(label("Label2")->text(), instruction);
    // Only the button of the exercise now on show may be disabled.
    for (int exercise = 1; exercise <= 6; ++exercise)
        QCOMPARE(m_window->goToButton(exercise)->isEnabled(), exercise != to);
    QCOMPARE(box("Text1")->isVisible(), to != 3);
    QCOMPARE(box("Text2")->isVisible(), to == 3);
    // Exercise 2 shows no speaker, so its label is hidden there.
    QCOMPARE(label("Label7")->isVisible(), to != 2);
    QCOMPARE(box("Text4")->text(), QString());
    for (const char* name : {"Label3", "Label6", "Label7"})
        QCOMPARE(label(name)->text(), QString());
    // Plus is offered again at once, but its note stays hidden.
    QVERIFY(button("Plus")->isVisible());
    QVERIFY(label("Label1")->isHidden());
    QVERIFY(button("Command1")->isEnabled() && button("Command2")->isEnabled());
    QCOMPARE(m_window->focusWidget(), button("Command1"));
    // The switch clears the history and the labels but not the sentence box, even when that box is
    // hidden.
    QCOMPARE(box("Text1")->text(), text1);
    // Exercise 3 gets its line back as it stood. Coming from exercise 2, the three boxes are
    // compared in the same way and the picture is -1.
    if (to == 3) {
        QCOMPARE(QStringList({box("Text3")->text(), box("Text2")->text(), box("Text5")->text()}), line);
        QCOMPARE(shownPicture(), picture);
    } else {
        QCOMPARE(shownPicture(), -1);
    }

    // The new exercise starts its base variant; only exercise 3's Start brings the Plus note back.
    click(button("Command1"));
    // The base counts show that the Plus variant of the exercise before was not carried over.
    QCOMPARE(m_window->run().itemcount(), to == 2 ? 8 : to == 3 ? 10 : 9);
    QCOMPARE(label("Label1")->isVisible(), to == 3);
    QCOMPARE(m_window->focusWidget(), answerBox());
    QCOMPARE(heard(), QStringList());

    // Going on to exercise 5 leaves the exercise on show in the selector.
    click(m_window->control<QPushButton>(u"Command11"_s));
    settle();
    // The window has handed over to exercise 5, so the pointer is dropped before anything can use
    // it again.
    m_window = nullptr;
    QVERIFY(window("tevu5"));
    QCOMPARE(int(common::selector), to);
}

void TestTevu2::basePersonPictures_data()
{
    // Persons are numbered from 0 through the singular and then the plural: "kérsz" is 1, "kéri"
    // 2, "választjuk" 3, "esztek" 4 and "vesznek" 5. No base item has person 0.
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("line");
    QTest::newRow("0") << 0 << 2 << u"Melyik süteményt kéri?"_s;
    QTest::newRow("1") << 1 << 4 << u"Milyen szendvicset esztek?"_s;
    QTest::newRow("2") << 2 << 1 << u"Hány zsemlét kérsz?"_s;
    QTest::newRow("3") << 3 << 1 << u"Mennyi cukrot teszel a kávédba?"_s;
    QTest::newRow("4") << 4 << 3 << u"Melyik ételt választjuk?"_s;
    QTest::newRow("5") << 5 << 1 << u"Milyen levest főzöl?"_s;
    QTest::newRow("6") << 6 << 4 << u"Ti melyik gyümölcsöt szeretitek?"_s;
    QTest::newRow("7") << 7 << 5 << u"Önök milyen bort vesznek?"_s;
    QTest::newRow("8") << 8 << 1 << u"Milyen süteményt sütsz vasárnap?"_s;
    QTest::newRow("9") << 9 << 4 << u"Melyik éttermet ajánljátok?"_s;
}

// Each base item of exercise 3 shows the picture of its person and adds its sentence.
void TestTevu2::basePersonPictures()
{
    QFETCH(int, item);
    QFETCH(int, picture);
    QFETCH(QString, line);
    // The base bank of exercise 3 has items 0 to 9, and the first draw picks the one in the row.
    open(3, scripted({rFor(item, 0, 9)}));
    click(button("Command1"));
    QCOMPARE(m_window->run().itemno(), item);
    QCOMPARE(shownPicture(), picture);
    // The images are compared as well as the number, so a picture loaded into the wrong control
    // would be found.
    QCOMPARE(m_window->control<ImageBox>("Image1", picture)->picture().toImage(),
             tevu2pictures::personPicture(picture).toImage());
    const QString key = m_window->run().ex3keys()[size_t(item)];
    // The spaces around the verb are accepted and do not appear in the history line.
    answer(u" "_s + key + u" "_s, true);
    QCOMPARE(box("Text4")->text(), line + u'\n');
    QCOMPARE(heard(), QStringList());
}

// A Plus item gets its person when it is drawn, and keeps it through Solution and wrong answers.
void TestTevu2::plusPersonPicture()
{
    // The first draw picks one of the 50 items, the second the person. The second has five values
    // for six persons, and 3 stands for person 4, so the value drawn is not the person's own
    // number.
    open(3, scripted({rFor(37, 0, 49), rFor(3, 0, 4) /* person 4 */}));
    click(button("Plus"));
    click(button("Command1"));
    QCOMPARE(m_window->run().itemno(), 37);
    QCOMPARE(int(m_window->run().person()), 4);
    QCOMPARE(shownPicture(), 4);
    click(button("Command8"));
    QCOMPARE(heard(), QStringList({u"i:The correct solution is: játsszátok"_s}));
    // One "s" is missing, so this is a near miss that must be refused and must leave the person as
    // it was.
    answer(u"játszátok"_s, true);
    QCOMPARE(heard(), QStringList({u"beep"_s, u"!:"_s + common::msgwrong}));
    QCOMPARE(shownPicture(), 4);
    answer(u"játsszátok"_s, true);
    QCOMPARE(box("Text4")->text(), u"Melyik számot játsszátok?\n"_s);
    QCOMPARE(heard(), QStringList());
}

void TestTevu2::picturesArePainted()
{
    QList<QImage> images;
    for (int i = 0; i < 6; ++i) {
        const QImage image = tevu2pictures::personPicture(i).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        // contains() compares the pixels with those of the pictures before, so two equal drawings
        // would be found.
        QVERIFY2(!images.contains(image), "each person has a picture of its own");
        images << image;
    }
    const QImage back = tevu2pictures::background(QSize(200, 100), QColor(0, 0x80, 0x80)).toImage();
    QCOMPARE(back.size(), QSize(200, 100));
    // Subtle: no pixel far from the window's colour.
    for (int y = 0; y < back.height(); y += 7) {
        // Steps of 7 and 5 sample 15 rows of 40 points, 600 pixels in all.
        for (int x = 0; x < back.width(); x += 5) {
            const QColor c = back.pixelColor(x, y);
            // Green and blue may lie from 89 to 167, around 128, and red must stay below 40.
            QVERIFY(qAbs(c.green() - 0x80) < 40 && qAbs(c.blue() - 0x80) < 40 && c.red() < 40);
        }
    }
}

void TestTevu2::solutionAndEnterOnlyWhileAnItemIsOnShow()
{
    open(2);
    // Before Start there is no item, so Solution opens no box, and the Enter below sends nothing
    // even though the text is a proper sentence.
    click(button("Command8"));
    focus(box("Text1"));
    typeKeys(box("Text1"), u"Vonattal utazunk."_s);
    pressEnter(box("Text1"));
    QCOMPARE(heard(), QStringList());
    QCOMPARE(box("Text1")->text(), u"Vonattal utazunk."_s);

    click(button("Command1"));
    const QString key = rightAnswer();
    click(button("Command8"));
    QCOMPARE(heard(), QStringList({u"i:The correct solution is: "_s + key}));
    QCOMPARE(m_window->focusWidget(), box("Text1"));
    // Start has replaced the sentence typed before it with the usual single space, and Solution
    // does not write the answer in.
    QCOMPARE(box("Text1")->text(), u" "_s);
    QCOMPARE(m_window->run().itemsdone(), 0);
}

void TestTevu2::helpAndCharGiveTheAnswerBoxBack_data()
{
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("answerBox");
    QTest::newRow("2") << 2 << "Text1";
    QTest::newRow("3") << 3 << "Text2";
    QTest::newRow("4 after a switch from 3") << 4 << "Text1";
}

void TestTevu2::helpAndCharGiveTheAnswerBoxBack()
{
    QFETCH(int, selector);
    QFETCH(QString, answerBox);
    // The last row opens exercise 3 and then switches, so a window that still remembered exercise
    // 3's verb box would give the focus to the wrong control.
    open(selector == 4 ? 3 : selector);
    if (selector == 4)
        click(button("Command10"));
    click(button("Command1"));
    click(button("Command4"));
    QCOMPARE(heard().size(), 1);
    QCOMPARE(m_window->focusWidget(), m_window->control(answerBox));
    // The two clicks leave the key panel hidden again, and the focus must have come back from the
    // button to the answer box.
    click(button("Command9"));
    click(button("Command9"));
    QVERIFY(label("Label5")->isHidden());
    QCOMPARE(m_window->focusWidget(), m_window->control(answerBox));
}

// Random clicks and keys in any order: the window keeps its buttons in step with the run and
// never breaks.
void TestTevu2::anyClicksAndKeys()
{
    open(2);
    // With a fixed seed the same 400 steps come each time, so a failure can be repeated.
    std::mt19937 dice(2024);
    const QStringList texts{u""_s, u"   "_s, u"?"_s, u"x\ny"_s, u"Vonattal utazunk."_s, u"kéri"_s, u"0-=[];'"_s};
    // Exit and the buttons for exercises 1, 5 and 6 are not in the list. Going to exercise 5, for
    // one, leaves this window, and the steps after it need m_window.
    const char* const buttons[] = {"Command1", "Command2",  "Command8", "Plus",    "Command6",
                                   "Command7", "Command10", "Command9", "Command4"};
    int rightAnswers = 0;
    for (int step = 0; step < 400; ++step) {
        // Of the 13 values 0 to 8 click a button, 9 and 10 send one of the texts, and 11 and 12
        // give the right answer if Next is enabled.
        const int roll = int(dice() % 13);
        if (roll < 9) {
            click(button(buttons[roll]));
        } else if (roll < 11) {
            TextBox* target = answerBox();
            focus(target);
            const QString text = texts[qsizetype(dice() % texts.size())];
            // 9 sets the text as it is, with any line break; 10 types it without the break.
            if (roll == 9)
                target->setText(text);
            else
                typeKeys(target, QString(text).remove(u'\n'));
            pressEnter(target);
        } else if (m_window->run().nextEnabled()) {
            // Answer right now and then, so that runs move on and end.
            const std::optional<QString> solution = ex234::Tevu2Run(m_window->run()).solution();
            // The solution was asked of a copy, so the window's own run is untouched and no box
            // opens. Next can be enabled while there are no items, as after Plus or a switch, and
            // such a run is left alone here.
            if (solution && m_window->run().itemcount() > 0) {
                answer(solution->mid(QStringLiteral("The correct solution is: ").size()), false);
                ++rightAnswers;
            }
        }
        // Empties the watcher after each step; what was heard is not checked in this test.
        heard();
        const ex234::Tevu2Run& run = m_window->run();
        QCOMPARE(button("Command2")->isEnabled(), run.nextEnabled());
        // Start is disabled only while a run with items is going on. Next being enabled is not
        // enough, because Plus and a switch leave both enabled.
        QCOMPARE(button("Command1")->isEnabled(), !(run.nextEnabled() && run.itemcount() > 0));
        QCOMPARE(button("Command1")->text(), run.startCaption());
        QCOMPARE(m_window->windowTitle(), common::apptitle + u": %1"_s.arg(run.selector()));
        QCOMPARE(box("Text1")->isVisible(), run.selector() != 3);
        // Two pictures visible at once would give 99 and fail here.
        QVERIFY(shownPicture() < 6);
        // A count of 0 means that no run has been set up, and then the number done has nothing to
        // be compared with.
        QVERIFY(run.itemsdone() <= run.itemcount() || run.itemcount() == 0);
    }
    // Without this, a sequence that never got as far as a right answer would pass and prove
    // little.
    QVERIFY(rightAnswers > 0);
    QVERIFY(!m_watch.boxOpen());
}

// Supplies main() with a QApplication, which widgets need; the moc file below belongs to the
// Q_OBJECT class defined in this source file.
QTEST_MAIN(TestTevu2)
#include "tst_tevu2.moc"
