// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/gapbox.h"
#include "app/registry.h"
#include "common/gapcolours.h"
#include "common/hungariankey.h"
#include "common/values.h"
#include "exercises/ex5/tevu5.h"
#include "support/uitest.h"
#include "widgets/colours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace uitest;

namespace {

// The offscreen platform complains about every popup of the combo box.
QtMessageHandler testHandler = nullptr;
void quietPopups(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("This plugin does not support"_L1))
        return;
    testHandler(type, context, message);
}

// The gaps: the text each gets at Start and its key for "Miklósék", "mi" and "ti".
const char* const gapTable[16][4] = {
    {"", "ják", "juk", "játok"},
    {"iszik", "isznak", "iszunk", "isztok"},
    {"", "nek", "ünk", "tek"},
    {"megy", "mennek", "megyünk", "mentek"},
    {"", "ja", "ja", "ja"},
    {"", "i", "", ""},
    {"", "nek", "ünk", "tök"},
    {"", "ik", "jük", "itek"},
    {"", "", "ek", "sz"},
    {"", "", "", ""},
    {"", "i", "i", "i"},
    {"", "ja", "ja", "ja"},
    {"eszik", "esznek", "eszünk", "esztek"},
    {"iszik", "isznak", "iszunk", "isztok"},
    {"", "i", "em", "ed"},
    {"", "", "ok", "sz"},
};
const char* const persons[3] = {"Miklósék", "mi", "ti"};

QString keyOf(int gap, int person)
{
    return QString::fromUtf8(gapTable[gap][person + 1]);
}

constexpr quint32 alopen = 0xBBC0FF;
constexpr quint32 alclosed = 0x0000FF;

// A box's background as the number 0x00BBGGRR.
quint32 background(const TextBox* box)
{
    return bgrOf(box->palette().color(QPalette::Base));
}

} // namespace

class TestTevu5 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpProgram();
        testHandler = qInstallMessageHandler(quietPopups);
    }
    void init();
    void cleanup();

    void opening();
    void gapKeys_data();
    void gapKeys();
    void wholeRun_data();
    void wholeRun();
    void answerChecks_data();
    void answerChecks();
    void enterOnClosedGap();
    void solution_data();
    void solution();
    void personMidRun();
    void samePersonPickedAgain();
    void typedComboTextChangesNothing();
    void pickWithTheArrowKeys();
    void focusBackAfterHelpAndChar();
    void selectorLeftByOtherWindows_data();
    void selectorLeftByOtherWindows();
    void gapHandedOverToTheNextVisit();
    void goToTevu2AfterAGap_data();
    void goToTevu2AfterAGap();
    void badInput();
    void showGap_data();
    void showGap();

private:
    TextBox* gap(int i) const { return m_w->control<TextBox>("Text1", i); }
    TextBox* piece(int i) const { return m_w->control<TextBox>("Text2", i); }
    QPushButton* button(const char* name) const { return m_w->control<QPushButton>(QString::fromLatin1(name)); }
    QComboBox* combo() const { return m_w->control<QComboBox>(u"Combo1"_s); }
    void open();
    void start();
    void pick(const QString& person);
    // Replaces the gap's text by typing, as a user who selects it all first.
    void typeInto(TextBox* box, const QString& text);
    void answer(int i, const QString& text);
    bool isClosed(int i) const;
    bool isOpen(int i) const;

    ModalWatcher m_watch;
    Tevu5* m_w = nullptr;
};

void TestTevu5::init()
{
    m_watch.arm();
}

void TestTevu5::cleanup()
{
    finishQuietly(m_watch);
    m_w = nullptr;
}

void TestTevu5::open()
{
    startProgram();
    registry::open(window(u"alap"_s), u"tevu5"_s);
    settle();
    m_w = qobject_cast<Tevu5*>(window(u"tevu5"_s));
    QVERIFY(m_w && m_w->isVisible());
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
}

void TestTevu5::start()
{
    click(button("Command1"));
    QVERIFY(!button("Command1")->isEnabled());
}

void TestTevu5::pick(const QString& person)
{
    QComboBox* box = combo();
    box->showPopup();
    QAbstractItemView* list = box->view();
    list->setCurrentIndex(box->model()->index(box->findText(person), 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(box->currentText(), person);
}

void TestTevu5::typeInto(TextBox* box, const QString& text)
{
    focus(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    type(box, text);
}

void TestTevu5::answer(int i, const QString& text)
{
    typeInto(gap(i), keystrokes(text));
    pressEnter(gap(i));
}

bool TestTevu5::isClosed(int i) const
{
    return gap(i)->isLocked() && background(gap(i)) == alclosed && gap(i)->palette().color(QPalette::Text) == Qt::white;
}

bool TestTevu5::isOpen(int i) const
{
    return !gap(i)->isLocked() && background(gap(i)) == alopen &&
           gap(i)->palette().color(QPalette::Text) == Qt::black && gap(i)->font().pointSizeF() == 12;
}

void TestTevu5::opening()
{
    startProgram();
    common::selector = 9; // what the last window left
    registry::open(window(u"alap"_s), u"tevu5"_s);
    settle();
    m_w = qobject_cast<Tevu5*>(window(u"tevu5"_s));
    QVERIFY(m_w);
    QCOMPARE(m_w->windowTitle(), u"  Vimbo! 14. lecke: 5."_s);
    // The window opens with the keyboard on Start, so no gap takes over selector yet.
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w));
    QCOMPARE(QApplication::focusWidget(), button("Command1"));
    QCOMPARE(int(common::selector), 9);
    QCOMPARE(m_w->control<QLabel>(u"Label2"_s)->text(), u"5. Fill in the gaps."_s);
    QCOMPARE(combo()->currentText(), u"Miklósék"_s);
    QCOMPARE(combo()->count(), 3);
    QCOMPARE(combo()->itemText(1), u"mi"_s);
    QCOMPARE(combo()->itemText(2), u"ti"_s);
    QCOMPARE(button("Command1")->text(), u"&Start"_s);
    QVERIFY(button("Command1")->isEnabled());
    QVERIFY(!button("Command2")->isEnabled());
    QCOMPARE(m_w->defaultButton(), button("Command2"));
    QCOMPARE(button("Command4")->text(), u"S&olution"_s);
    QVERIFY(!button("Command11")->isEnabled());

    // The design-time story, read-only gaps on the open colour.
    for (int i = 0; i < 16; ++i) {
        QVERIFY2(gap(i)->isLocked(), qPrintable(QString::number(i)));
        QCOMPARE(background(gap(i)), alopen);
        QVERIFY(gap(i)->keyTable() == &common::hungariankey);
        QCOMPARE(gap(i)->text().trimmed(), QString::fromUtf8(gapTable[i][0]));
    }
    QCOMPARE(piece(0)->text(), u"Miklósék meghív"_s);
    QCOMPARE(piece(16)->text().trimmed(), u". Miklós kér"_s);
    QVERIFY(piece(17)->text().contains(u"kétszáz"_s));
    QVERIFY(!piece(18) && !piece(19) && piece(20));
    QVERIFY(!piece(1)->isLocked() && piece(2)->isLocked());
    QVERIFY(!gap(0)->isMultiLine() && gap(1)->isMultiLine());
    QVERIFY(!piece(4)->isMultiLine() && !piece(5)->isMultiLine() && piece(3)->isMultiLine());

    // Places: a few exact ones, and every story box inside the frame of lines.
    QCOMPARE(gap(3)->geometry(), twips(4920, 1680, 1095, 405));
    QCOMPARE(piece(17)->geometry(), twips(3120, 3600, 5415, 420));
    QCOMPARE(piece(20)->geometry(), twips(240, 4080, 1215, 420));
    QCOMPARE(combo()->geometry(), twips(4560, 600, 2295, 420));
    QCOMPARE(button("Command2")->geometry(), twips(4080, 4800, 1095, 495));
    const QRect inside = twips(120, 1080, 9000, 3480);
    for (auto* box : m_w->client()->findChildren<TextBox*>())
        QVERIFY2(inside.contains(box->geometry()), qPrintable(box->objectName()));
    QRect frame;
    for (const char* line : {"Line1", "Line2", "Line3", "Line4"})
        frame |= m_w->control(QString::fromLatin1(line))->geometry();
    QCOMPARE(frame, twips(105, 1065, 9045, 3525));

    // Tab order: the gaps, then Start, Solution, Exit, Next, Help, Char, the combo box, the
    // story pieces and the go-to buttons.
    QStringList order;
    for (int i = 0; i < 16; ++i)
        order << u"Text1(%1)"_s.arg(i);
    order << u"Command1"_s << u"Command4"_s << u"Command3"_s << u"Command2"_s << u"Command9"_s << u"Command10"_s
          << u"Combo1"_s << u"Text2(0)"_s;
    QStringList found{gap(0)->objectName()};
    for (QWidget* w = gap(0); found.size() < order.size();) {
        w = w->nextInFocusChain();
        if (w->parentWidget() == m_w->client() && (w->focusPolicy() & Qt::TabFocus))
            found << w->objectName();
    }
    QCOMPARE(found, order);
}

void TestTevu5::gapKeys_data()
{
    QTest::addColumn<int>("gap");
    for (int i = 0; i < 16; ++i)
        QTest::newRow(qPrintable(u"gap %1"_s.arg(i))) << i;
}

// Each gap for each person: the text at Start, the solution, and the key typed closes it.
void TestTevu5::gapKeys()
{
    QFETCH(int, gap);
    open();
    for (int person = 0; person < 3; ++person) {
        pick(QString::fromUtf8(persons[person]));
        start();
        QCOMPARE(this->gap(gap)->text(), QString::fromUtf8(gapTable[gap][0]));
        focus(this->gap(gap));
        click(button("Command4"));
        const QList<Feedback> heard = m_watch.take();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].icon, QMessageBox::Warning);
        QCOMPARE(heard[0].text, "The correct solution is: "_L1 + keyOf(gap, person));
        // An empty key is met by an empty gap or by spaces alone.
        answer(gap, keyOf(gap, person).isEmpty() ? u"  "_s : keyOf(gap, person));
        QVERIFY2(isClosed(gap), persons[person]);
        QCOMPARE(m_w->run().gapsdone(), 1);
        QVERIFY(m_watch.take().isEmpty());
    }
}

void TestTevu5::wholeRun_data()
{
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("first");
    QTest::newRow("Miklósék from gap 0") << 0 << 0;
    QTest::newRow("mi from gap 15") << 1 << 15;
    QTest::newRow("ti from gap 7") << 2 << 7;
}

// A run answered gap after gap as the focus moves on, wrapping from the last gap to the
// first, to the end message; Restart then opens every gap again.
void TestTevu5::wholeRun()
{
    QFETCH(int, person);
    QFETCH(int, first);
    open();
    if (person != 0)
        pick(QString::fromUtf8(persons[person]));
    start();
    QCOMPARE(m_w->focusWidget(), gap(0));
    QCOMPARE(m_w->run().curgap(), 0);
    const QStringList texts[3] = {
        {u"Miklósék meghív"_s, u"Miklós kér"_s, u"a számlát. Fizet, és majdnem kétszéz forint borravalót ad"_s},
        {u"(Mi) meghív"_s, u"(Én) kér"_s, u"a számlát. Fizetek, és majdnem kétszéz forint borravalót ad"_s},
        {u"(Ti) meghív"_s, u"(Te) kér"_s, u"a számlát. Fizetsz, és majdnem kétszéz forint borravalót ad"_s}};
    QCOMPARE(piece(0)->text(), texts[person][0]);
    QCOMPARE(piece(16)->text(), texts[person][1]);
    QCOMPARE(piece(17)->text(), texts[person][2]);
    QCOMPARE(piece(2)->text().trimmed(), u"egy pohár"_s);
    for (int i = 0; i < 16; ++i)
        QVERIFY(isOpen(i));

    focus(gap(first));
    for (int n = 0; n < 16; ++n) {
        const int at = (first + n) % 16;
        QCOMPARE(m_w->focusWidget(), gap(at));
        QCOMPARE(m_w->run().curgap(), at);
        // The caret waits after the verb already in the gap.
        QCOMPARE(gap(at)->caretPosition(), gap(at)->text().size());
        // A verb already there is changed from its end, as a learner does.
        const QString there = gap(at)->text();
        const QString key = keyOf(at, person);
        qsizetype same = 0;
        while (same < there.size() && same < key.size() && there[same] == key[same])
            ++same;
        for (qsizetype k = same; k < there.size(); ++k)
            QTest::keyClick(gap(at), Qt::Key_Backspace);
        type(gap(at), keystrokes(key.mid(same)));
        pressEnter(gap(at));
        QVERIFY(isClosed(at));
        QCOMPARE(gap(at)->text(), keyOf(at, person));
        if (n < 15)
            QVERIFY(m_watch.take().isEmpty());
    }
    const QList<Feedback> heard = m_watch.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].icon, QMessageBox::Critical);
    QCOMPARE(heard[0].title, common::apptitle);
    QCOMPARE(heard[0].text,
             u"You have completed the exercise. If you want to restart it, click the \"Restart\" button."_s);
    QCOMPARE(heard[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!button("Command2")->isEnabled());
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(button("Command1")->text(), u"&Restart"_s);
    QCOMPARE(m_w->focusWidget(), button("Command1"));
    QCOMPARE(m_w->run().gapsdone(), 16);

    // Solution after the end, and Enter, do nothing.
    click(button("Command4"));
    pressEnter(gap(3));
    QVERIFY(m_watch.take().isEmpty());

    click(button("Command1"));
    QCOMPARE(button("Command1")->text(), u"&Restart"_s);
    QCOMPARE(m_w->run().gapsdone(), 0);
    for (int i = 0; i < 16; ++i) {
        QVERIFY(isOpen(i));
        QCOMPARE(gap(i)->text(), QString::fromUtf8(gapTable[i][0]));
    }
    QCOMPARE(m_w->focusWidget(), gap(0));
}

void TestTevu5::answerChecks_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed"); // through the English keys
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("shown"); // the gap's text afterwards
    QTest::newRow("spaces around the key") << 1 << "  isznak " << true << " isznak ";
    QTest::newRow("two spaces inside are squeezed, and wrong") << 1 << "isz  nak" << false << "isz nak";
    QTest::newRow("capital first letter") << 1 << "Isznak" << false << "Isznak";
    QTest::newRow("accent missing") << 0 << "jak" << false << "jak";
    QTest::newRow("accent typed") << 0 << "j'k" << true << u"ják"_s;
    QTest::newRow("empty key, empty gap") << 8 << "" << true << "";
    QTest::newRow("empty key, spaces alone") << 9 << "   " << true << " ";
    QTest::newRow("empty key, a letter") << 15 << "k" << false << "k";
}

void TestTevu5::answerChecks()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, shown);
    open();
    start();
    typeInto(this->gap(gap), typed);
    pressEnter(this->gap(gap));
    QCOMPARE(this->gap(gap)->text(), shown);
    const QList<Feedback> heard = m_watch.take();
    if (right) {
        QVERIFY(heard.isEmpty());
        QVERIFY(isClosed(gap));
        QCOMPARE(m_w->focusWidget(), this->gap(gap + 1));
    } else {
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[0].type, Feedback::Beep);
        QCOMPARE(heard[1].icon, QMessageBox::Warning);
        QCOMPARE(heard[1].title, common::apptitle);
        QCOMPARE(heard[1].text, u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s);
        QVERIFY(isOpen(gap));
        QCOMPARE(m_w->focusWidget(), this->gap(gap));
        QCOMPARE(m_w->run().gapsdone(), 0);
    }
}

// A closed gap, clicked, takes Enter as a move on to the next open gap after it.
void TestTevu5::enterOnClosedGap()
{
    open();
    start();
    answer(0, u"ják"_s);
    answer(1, u"isznak"_s);
    QCOMPARE(m_w->focusWidget(), gap(2));
    click(gap(0));
    QCOMPARE(m_w->run().curgap(), 0);
    type(gap(0), u"x'"_s); // a closed gap takes no keys
    QCOMPARE(gap(0)->text(), u"ják"_s);
    pressEnter(gap(0));
    QCOMPARE(m_w->focusWidget(), gap(2));
    QCOMPARE(m_w->run().gapsdone(), 2);
    QVERIFY(m_watch.take().isEmpty());
}

void TestTevu5::solution_data()
{
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<QString>("message"); // empty: nothing is shown
    QTest::newRow("before Start") << -1 << 3 << false << "";
    QTest::newRow("on a closed gap") << 0 << 0 << true << "";
    QTest::newRow("ti, gap 14") << 2 << 14 << false << "The correct solution is: ed";
    QTest::newRow("an empty key") << 1 << 9 << false << "The correct solution is: ";
}

void TestTevu5::solution()
{
    QFETCH(int, person);
    QFETCH(int, gap);
    QFETCH(bool, closeFirst);
    QFETCH(QString, message);
    open();
    if (person > 0)
        pick(QString::fromUtf8(persons[person]));
    if (person >= 0)
        start();
    if (closeFirst)
        answer(gap, keyOf(gap, person));
    if (person >= 0)
        focus(this->gap(gap));
    click(button("Command4"));
    const QList<Feedback> heard = m_watch.take();
    if (message.isEmpty()) {
        QVERIFY(heard.isEmpty());
        return;
    }
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].icon, QMessageBox::Warning);
    QCOMPARE(heard[0].title, common::apptitle);
    QCOMPARE(heard[0].text, message);
    // The gap gets the focus back and is not filled in.
    QCOMPARE(m_w->focusWidget(), this->gap(gap));
    QVERIFY(this->gap(gap)->text().isEmpty());
}

// A pick in the middle of a run changes the keys at once and the story only at the next Start.
void TestTevu5::personMidRun()
{
    open();
    start();
    answer(0, u"ják"_s);
    pick(u"mi"_s);
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(m_w->focusWidget(), button("Command1"));
    QVERIFY(button("Command2")->isEnabled());
    QCOMPARE(piece(0)->text(), u"Miklósék meghív"_s);
    answer(1, u"iszunk"_s);
    QVERIFY(isClosed(1));
    QVERIFY(isClosed(0));
    QCOMPARE(m_w->run().gapsdone(), 2);

    pick(u"ti"_s);
    start();
    QCOMPARE(m_w->run().gapsdone(), 0);
    QCOMPARE(piece(0)->text(), u"(Ti) meghív"_s);
    QCOMPARE(piece(8)->text(), u"titeket. Leül"_s);
    QCOMPARE(piece(1)->text(), u"a barátaitokat egy étterembe. Először otthon"_s);
    for (int i = 0; i < 16; ++i) {
        QVERIFY(isOpen(i));
        answer(i, keyOf(i, 2));
    }
    const QList<Feedback> heard = m_watch.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].icon, QMessageBox::Critical);
}

void TestTevu5::samePersonPickedAgain()
{
    open();
    start();
    answer(0, u"ják"_s);
    pick(u"Miklósék"_s);
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(m_w->focusWidget(), button("Command1"));
    QVERIFY(isClosed(0) && isOpen(1));
    QCOMPARE(m_w->run().gapsdone(), 1);
    QCOMPARE(m_w->run().storyperson(), 0);
}

// Text typed into the combo's field is no pick, even when it names a person and the field is
// left with Tab or Enter.
void TestTevu5::typedComboTextChangesNothing()
{
    open();
    start();
    for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
        focus(combo());
        QTest::keyClick(combo(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo(), u"ti"_s);
        QTest::keyClick(combo(), leave);
        settle();
        QCOMPARE(m_w->run().storyperson(), 0);
        QVERIFY(!button("Command1")->isEnabled());
        // Enter in the field presses Next, on gap 0, which is still empty.
        if (leave == Qt::Key_Return)
            QCOMPARE(m_watch.take().size(), 2);
    }
    QTest::keyClick(combo(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(combo(), u"nobody"_s);
    focus(gap(0));
    QCOMPARE(m_w->run().storyperson(), 0);
    answer(0, u"ják"_s);
    QVERIFY(isClosed(0));
}

// The arrow keys on the closed box step through the list: each step is a pick.
void TestTevu5::pickWithTheArrowKeys()
{
    open();
    start();
    focus(combo());
    QTest::keyClick(combo(), Qt::Key_Down);
    QCOMPARE(combo()->currentText(), u"mi"_s);
    QCOMPARE(m_w->run().storyperson(), 1);
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(m_w->focusWidget(), button("Command1"));
    focus(combo());
    QTest::keyClick(combo(), Qt::Key_Down);
    QCOMPARE(m_w->run().storyperson(), 2);
    answer(14, u"ed"_s);
    QVERIFY(isClosed(14));
}

void TestTevu5::focusBackAfterHelpAndChar()
{
    open();
    // Before Start every gap is locked: the focus stays where it is.
    QWidget* before = m_w->focusWidget();
    QTest::keyClick(m_w, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(m_w->control(u"Label3"_s)->isVisible());
    QCOMPARE(m_w->focusWidget(), before);

    start();
    focus(gap(5));
    click(button("Command9"));
    QCOMPARE(m_watch.take().size(), 1);
    QCOMPARE(m_w->focusWidget(), gap(5));
    click(button("Command10"));
    QVERIFY(m_w->control(u"Label3"_s)->isHidden());
    QCOMPARE(m_w->focusWidget(), gap(5));

    // The current gap closed: Char leaves the focus on the button.
    answer(5, u"i"_s);
    click(gap(5));
    click(button("Command10"));
    QCOMPARE(m_w->focusWidget(), button("Command10"));
}

void TestTevu5::selectorLeftByOtherWindows_data()
{
    QTest::addColumn<int>("selector");
    QTest::newRow("an exercise number") << 4;
    QTest::newRow("the last gap") << 15;
    QTest::newRow("negative") << -3;
    QTest::newRow("past the gaps") << 16;
    QTest::newRow("far out") << 30000;
}

// Whatever selector holds when the window opens, nothing breaks before Start and Start makes
// gap 0 the current gap.
void TestTevu5::selectorLeftByOtherWindows()
{
    QFETCH(int, selector);
    startProgram();
    common::selector = short(selector);
    registry::open(window(u"alap"_s), u"tevu5"_s);
    settle();
    m_w = qobject_cast<Tevu5*>(window(u"tevu5"_s));
    QVERIFY(m_w);
    click(button("Command4"));
    click(button("Command10"));
    click(button("Command9"));
    QCOMPARE(m_watch.take().size(), 1); // the help text only
    QCOMPARE(int(common::selector), selector);
    // A locked gap takes the focus, but Enter finds Next disabled.
    focus(gap(0));
    pressEnter(gap(0));
    QVERIFY(m_watch.take().isEmpty());
    start();
    QCOMPARE(m_w->run().curgap(), 0);
    QCOMPARE(int(common::selector), selector); // written only when the window hands over
    answer(0, u"ják"_s);
    QVERIFY(isClosed(0));
}

// The window leaves its current gap in the selector as it hands over to a window that is told no
// exercise, and the next visit opens on it.
void TestTevu5::gapHandedOverToTheNextVisit()
{
    open();
    start();
    focus(gap(7));
    click(button("Command5")); // "&1"
    settle();
    QVERIFY(!window(u"tevu5"_s));
    QCOMPARE(int(common::selector), 7);
    click(window(u"tevu1"_s)->control<QPushButton>(u"Command8"_s)); // "&5"
    settle();
    m_w = qobject_cast<Tevu5*>(window(u"tevu5"_s));
    QVERIFY(m_w);
    QCOMPARE(m_w->run().curgap(), 7);
    QVERIFY(gap(7)->isLocked()); // waiting for Start, as every gap is
}

void TestTevu5::goToTevu2AfterAGap_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("exercise");
    QTest::newRow("&2") << "Command6" << 2;
    QTest::newRow("&3") << "Command7" << 3;
    QTest::newRow("&4") << "Command8" << 4;
}

// A gap index never reaches tevu2 as its exercise number.
void TestTevu5::goToTevu2AfterAGap()
{
    QFETCH(QString, button);
    QFETCH(int, exercise);
    open();
    start();
    focus(gap(7));
    QCOMPARE(m_w->run().curgap(), 7);
    click(m_w->control<QPushButton>(button));
    settle();
    QVERIFY(!window(u"tevu5"_s));
    QCOMPARE(int(common::selector), exercise);
    QCOMPARE(window(u"tevu2"_s)->windowTitle(), common::apptitle + u": %1"_s.arg(exercise));
}

// Any keys or pasted text in any gap, and in the story piece the user may edit, leave the run
// whole.
void TestTevu5::badInput()
{
    open();
    start();
    const QString garbage = u"'\";:`~=+0)[{]}-_\\|/?<>,.!@#$%^&*( x"_s;
    // Keys beyond ASCII, an emoji (two UTF-16 units) among them.
    const QStringList wide{u"\u00a0"_s, u"\u0151"_s, u"\U0001F600"_s, u"\u0301"_s};
    for (int i = 0; i < 16; ++i) {
        typeInto(gap(i), garbage);
        for (const QString& key : wide)
            QTest::sendKeyEvent(QTest::Click, gap(i), Qt::Key_unknown, key, Qt::NoModifier);
        QTest::keyClick(gap(i), Qt::Key_Backspace);
        QApplication::clipboard()->setText(u"  \r\n\t"_s + QString(2000, u'a') + u"\u0000ő"_s);
        gap(i)->paste();
        pressEnter(gap(i));
        QVERIFY(isOpen(i));
        QCOMPARE(m_watch.take().size(), 2);
        click(button("Command4"));
        QCOMPARE(m_watch.take().size(), 1);
    }
    typeInto(piece(1), garbage);
    pressEnter(piece(1));
    QCOMPARE(m_watch.take().size(), 2); // Enter anywhere judges the current gap
    QVERIFY(piece(1)->text().startsWith(u"'\";:"_s));
    QCOMPARE(m_w->run().gapsdone(), 0);

    // Start overwrites the edited piece; the run goes on as before.
    focus(button("Command1"));
    pick(u"Miklósék"_s);
    start();
    QCOMPARE(piece(1)->text(), u"a barátaikat egy étterembe. Először otthon"_s);
    answer(0, u"ják"_s);
    QVERIFY(isClosed(0));
}

void TestTevu5::showGap_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<qint64>("open");   // -1: the background stays
    QTest::addColumn<qint64>("closed"); // -1: the background stays
    QTest::newRow("h") << "h" << qint64(0xBBCCDD) << qint64(0x7799CC);
    QTest::newRow("a") << "a" << qint64(0xCCEECC) << qint64(0x00AA00);
    QTest::newRow("al") << "al" << qint64(0xBBC0FF) << qint64(0x0000FF);
    QTest::newRow("t") << "t" << qint64(0xC0EEFF) << qint64(0x10BBFF);
    QTest::newRow("capital AL is no kind") << "AL" << qint64(-1) << qint64(-1);
    QTest::newRow("empty kind") << "" << qint64(-1) << qint64(-1);
}

void TestTevu5::showGap()
{
    QFETCH(QString, kind);
    QFETCH(qint64, open);
    QFETCH(qint64, closed);
    common::setpalette();
    TextBox box;
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
    palette.setColor(QPalette::Text, Qt::green);
    box.setPalette(palette);
    QFont font = box.font();
    font.setPointSizeF(8);
    box.setFont(font);
    box.setLocked(true);
    const quint32 before = background(&box);

    common::showGap(&box, true, kind);
    QVERIFY(!box.isLocked());
    QCOMPARE(box.palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(box.font().pointSizeF(), 12.0);
    QCOMPARE(qint64(background(&box)), open < 0 ? qint64(before) : open);

    common::showGap(&box, false, kind);
    QVERIFY(box.isLocked());
    QCOMPARE(box.palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(qint64(background(&box)), closed < 0 ? qint64(before) : closed);
}

QTEST_MAIN(TestTevu5)
#include "tst_tevu5.moc"
