// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/registry.h"
#include "common/hungariankey.h"
#include "common/values.h"
#include "exercises/ex1/tevu1.h"
#include "exercises/ex234/tevu2.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"
#include "widgets/announcer.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;
using namespace uitest;

namespace {

// The names of controls inside the program, which a screen reader must never say. (The button
// Plus shows its name as its caption.)
const QRegularExpression
    controlNames(u"^(Text|Label|Command|Image|Line|SSPanel|Panel3D|Combo|AniButton|AniPushButton)\\d*(\\(\\d+\\))?$"_s);

// What Qt's accessibility events brought about, as a screen reader would be told.
struct Heard
{
    // The kind of change, kept as Qt gives it, so that a test can look for one kind of event on
    // one control.
    QAccessible::Event type;
    // The object name, such as "Text1(0)", copied when the event arrives; the event itself is not
    // kept.
    QString control;
    // Filled for StateChanged events and left with no flag set for other kinds. A flag here says
    // that the state flipped, not which way; the new value has to be read from the control's
    // interface.
    QAccessible::State changed;
};
// Qt takes a plain function as its update handler, which cannot capture the test object, so the
// list is reached through this pointer. It is null until initTestCase points it at m_heard.
QList<Heard>* heardEvents = nullptr;

// Installed as Qt's accessibility update handler, it adds one entry to the list for an event with
// an object, in the order in which the events arrive.
void listen(QAccessibleEvent* event)
{
    // An event may concern an interface with no QObject behind it; it has no object name to record
    // and is passed over.
    if (!heardEvents || !event->object())
        return;
    // Only a StateChanged event is a QAccessibleStateChangeEvent, so the type is tested before the
    // cast; a cast of another event would read members that it lacks.
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    heardEvents->append({event->type(), event->object()->objectName(), changed});
}

// Tells whether at least one event of this type reached the control since the list was last
// cleared. Order and number are not looked at, so a test clears m_heard just before the action it
// is about.
bool heard(const QList<Heard>& events, QAccessible::Event type, const QString& control)
{
    return std::any_of(events.begin(), events.end(),
                       [&](const Heard& h) { return h.type == type && h.control == control; });
}

} // namespace

// What a screen reader finds in each window, through Qt's accessibility interfaces as an
// assistive technology reads them: roles, names, descriptions and values, and the events that
// tell it of changes.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the tests, and init and cleanup round each run of a test
    // function, which means round each row where the function has a _data partner.
    void initTestCase();
    void init();
    void cleanup();

    void nothingIsNamedAsAControl_data();
    void nothingIsNamedAsAControl();
    void controls_data();
    void controls();
    void decorationsAreSilent();
    void storyFollowsThePerson();
    void personPickIsTold_data();
    void personPickIsTold();
    void personBoxIsLabelled();
    void newItemIsTold();
    void rightAnswerIsTold_data();
    void rightAnswerIsTold();
    void keysAreRead();
    void rightGapIsTold_data();
    void rightGapIsTold();

private:
    Form* open(const QString& name, int selector, bool start);
    static QAccessibleInterface* of(Form* form, const QString& control);

    ModalWatcher m_watch;
    QList<Heard> m_heard;
};

void TestAccessibility::initTestCase()
{
    setUpProgram();
    // The draws take the first item of each bank.
    common::setRandomSource(testsupport::ScriptedRandom::cycling({0.0}));
    heardEvents = &m_heard;
    QAccessible::installUpdateHandler(listen);
    // As Qt's own tests do: the platform reports changes only while an assistive technology
    // is there.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    // A platform plugin may come without accessibility support. QVERIFY then fails and leaves the
    // function before the null pointer is used.
    QVERIFY(platform);
    platform->setActive(true);
}

void TestAccessibility::init()
{
    m_watch.arm();
    // Events left from the row before would otherwise satisfy a search made in this one.
    m_heard.clear();
}

void TestAccessibility::cleanup()
{
    finishQuietly(m_watch);
}

// Starts the program, opens the named window from the menu window "alap" and, if asked, presses
// its Command1. The result is null when the window is not found, so callers check it or pass it to
// of(), which accepts null.
Form* TestAccessibility::open(const QString& name, int selector, bool start)
{
    startProgram();
    // The selector is set before the window is opened. For tevu2, which serves exercises 2 to 4,
    // it is also handed to registry::open; the other windows get no value there.
    common::selector = short(selector);
    // The menu window is the one from which the others are opened, so for "alap" there is nothing
    // more to open.
    if (name != "alap"_L1)
        registry::open(window(u"alap"_s), name,
                       name == "tevu2"_L1 ? std::optional<short>(short(selector)) : std::nullopt);
    if (name == "sobre"_L1)
        registry::show(name);
    settle();
    Form* form = window(name);
    // Without a form the click is skipped and null goes back, so that the test fails at its own
    // check and not by a crash here.
    if (form && start)
        click(form->control(u"Command1"_s));
    settle();
    return form;
}

// Gives the accessible interface of a control, or null if the form or the control is missing. Qt
// keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* TestAccessibility::of(Form* form, const QString& control)
{
    QWidget* widget = form ? form->control(control) : nullptr;
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

void TestAccessibility::nothingIsNamedAsAControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selector");
    QTest::addColumn<bool>("start");
    QTest::addRow("alap") << "alap" << 0 << false;
    QTest::addRow("sobre") << "sobre" << 0 << false;
    // Three windows and three exercises of tevu2, each at load and after Start, give 12 rows; with
    // the two above there are 14.
    for (const bool start : {false, true}) {
        const char* when = start ? "after Start" : "at load";
        for (const char* name : {"tevu1", "tevu5", "tevu6"})
            QTest::addRow("%s %s", name, when) << name << 0 << start;
        for (int exercise : {2, 3, 4})
            QTest::addRow("tevu2 exercise %d %s", exercise, when) << "tevu2" << exercise << start;
    }
}

// Walks the window's accessible tree as a screen reader does, and also asks each control.
void TestAccessibility::nothingIsNamedAsAControl()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    QFETCH(bool, start);
    Form* form = open(name, selector, start);
    QVERIFY(form);
    QStringList wrong;
    // The lambda calls itself, so it needs a named type that can be captured by reference; with
    // auto it could not be used inside its own body.
    const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node, int depth) {
        // The window is at depth 0 and nodes down to depth 20 are read. The limit ends the walk
        // even if a node were to lead back to one above it.
        if (!node || depth > 20)
            return;
        for (const QAccessible::Text text : {QAccessible::Name, QAccessible::Description}) {
            // The pattern is anchored at both ends: "Text1" and "Text1(0)" are caught, while a
            // sentence that merely contains such a word is not. Trimming keeps blanks round a name
            // from hiding it.
            if (controlNames.match(node->text(text).trimmed()).hasMatch())
                wrong << node->text(text);
        }
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(form), 0);
    QStringList unfollowed;
    // The second pass goes by the widget tree instead of the accessible one, so a control is asked
    // even if the walk did not come to it. Here the object name is collected, which tells where
    // the wrong name sits.
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(node);
        if (controlNames.match(node->text(QAccessible::Name)).hasMatch())
            wrong << widget->objectName();
        // A label is named by the text it shows.
        const auto* label = qobject_cast<QLabel*>(widget);
        // Labels that show a picture or have an accessible name of their own are left out, since
        // their text is not what names them.
        if (label && label->pixmap().isNull() && widget->accessibleName().isEmpty() &&
            node->text(QAccessible::Name) != label->text())
            unfollowed << widget->objectName();
    }
    // The findings are gathered first and checked at the end, so that one failure lists them
    // together and not just the first.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u", ")));
    QVERIFY2(unfollowed.isEmpty(), qPrintable(unfollowed.join(u", ")));
}

void TestAccessibility::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selector");
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value"); // "*": any

    // The last argument has two easily confused forms. Left out, it becomes "*" and the value is
    // not compared; given as {}, it is a null string, which equals an empty one, so the value must
    // be empty. For the name and the description {} also means that they must be empty.
    const auto row = [](const char* tag, const char* name, int selector, bool start, const char* control,
                        QAccessible::Role role, const QString& accessibleName, const QString& description,
                        const QString& value = u"*"_s) {
        QTest::newRow(tag) << QString::fromLatin1(name) << selector << start << QString::fromLatin1(control) << role
                           << accessibleName << description << value;
    };
    using R = QAccessible::Role;
    row("menu button tells its exercise", "alap", 0, false, "AniButton1", R::Button, u"Exercise 1"_s,
        u"Put in the correct suffixes. (-val, -vel)"_s);
    row("menu button of exercise 4", "alap", 0, false, "AniPushButton1", R::Button, u"Exercise 4"_s,
        u"Make sentences. Use reported speech."_s);
    row("menu label", "alap", 0, false, "Label4", R::StaticText, u"Put in the correct verbal suffixes."_s, {});
    row("menu panel says its caption", "alap", 0, false, "Panel3D1", R::Border,
        u"Choose an exercise and click the icon"_s, {});
    row("End", "alap", 0, false, "Command1", R::Button, u"End"_s, {});
    row("about panel without caption says nothing", "sobre", 0, false, "SSPanel1", R::Border, {}, {});
    row("about title", "sobre", 0, false, "SSPanel2", R::Border, u"Vimbo!"_s, {});
    row("information sign is a button", "sobre", 0, false, "Image2", R::Button, u"More information"_s, {});
    row("word box", "tevu1", 0, true, "Text1", R::EditableText, u"word"_s,
        u"The word on show; edit it where its stem changes"_s);
    row("suffix box before Start", "tevu1", 0, false, "Text2", R::EditableText, u"suffix"_s,
        u"Type the ending of the word, then press Enter"_s, {});
    // The learner types at the suffix box: it tells the word on show.
    row("suffix box tells the word", "tevu1", 0, true, "Text2", R::EditableText, u"suffix"_s, u"hajó"_s, {});
    row("history", "tevu1", 0, false, "Text5", R::EditableText, u"answered words"_s,
        u"The forms answered right in this run"_s, {});
    row("instruction", "tevu1", 0, false, "Label2", R::StaticText, u"1.  Put in the right endings:"_s, {});
    row("key panel says its keys", "tevu1", 0, false, "Label6", R::StaticText, common::keyPanelText(2),
        u"Hungarian letter keys"_s);
    row("go-to button", "tevu1", 0, false, "Command5", R::Button, u"Go to exercise 2"_s, {});
    row("Start tells the exercise", "tevu2", 2, false, "Command1", R::Button, u"Start"_s,
        u"2. Answer the questions using the words in brackets."_s);
    row("exercise 2 answer box", "tevu2", 2, false, "Text1", R::EditableText, u"answer box"_s,
        u"Type your answer sentence, then press Enter"_s, {});
    row("exercise 3 verb box before Start", "tevu2", 3, false, "Text2", R::EditableText, u"verb"_s,
        u"Put the verb into the right form, then press Enter"_s);
    // Role and name are the same for a picture on show and a hidden one, as this row and the next
    // state; which of them is visible is checked in newItemIsTold.
    row("person picture on show", "tevu2", 3, true, "Image1(2)", R::Graphic, u"third person singular (ő)"_s, {});
    row("person picture hidden", "tevu2", 3, true, "Image1(5)", R::Graphic, u"third person plural (ők)"_s, {});
    // Control indexes count from 0 and the spoken gaps from 1, so Text1(0) is gap 1 and Text1(12)
    // is gap 13. In the description "…" marks the gap itself, between the text before it and the
    // text after it.
    row("exercise 5 gap", "tevu5", 0, false, "Text1(0)", R::EditableText, u"Gap 1 of 16"_s,
        u"Miklósék meghív … a barátaikat egy étterembe."_s, {});
    row("exercise 5 gap with a verb in it", "tevu5", 0, true, "Text1(12)", R::EditableText, u"Gap 13 of 16"_s,
        u". Utána húst … , és bort"_s, u"eszik"_s);
    // A piece of the story is read by its text, not named by it.
    row("exercise 5 piece", "tevu5", 0, false, "Text2(3)", R::EditableText, {}, {});
    // On Linux Qt names a combo box by its text.
    row("exercise 5 person box", "tevu5", 0, false, "Combo1", R::ComboBox, u"Miklósék"_s,
        u"Miklósék, mi or ti; the story changes at Start"_s, u"Miklósék"_s);
    row("exercise 6 first gap", "tevu6", 0, false, "Text2(0)", R::EditableText, u"Gap 1 of 21"_s,
        u"A magyar … szeretnek jól enni és"_s, {});
    // Another gap within the description is told by its number: Text2(6) is gap 7, and the one
    // before it reads "gap 6". The box already holds a word, which is told as its value.
    row("exercise 6 gap after a gap", "tevu6", 0, true, "Text2(6)", R::EditableText, u"Gap 7 of 21"_s,
        u", sajt gap 6 , … . A felnőttek tejeskávé"_s, u"kolbász"_s);
    row("exercise 6 gap before a broken word", "tevu6", 0, false, "Text2(13)", R::EditableText, u"Gap 14 of 21"_s,
        u", húst krumpli gap 13 , … vagy főzelék"_s, u"rizs"_s);
    row("exercise 6 piece", "tevu6", 0, false, "Text1(0)", R::EditableText, u"A magyar"_s, {});
    row("exercise 6 wrap button", "tevu6", 0, false, "Command9", R::Button, u"Back to the first open gap"_s, {});
}

void TestAccessibility::controls()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    QFETCH(bool, start);
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    QFETCH(QString, value);
    // A missing window and a missing control both come out of of() as null, so the one check below
    // covers both.
    QAccessibleInterface* node = of(open(name, selector, start), control);
    QVERIFY(node);
    QCOMPARE(node->role(), role);
    QCOMPARE(node->text(QAccessible::Name), accessibleName);
    QCOMPARE(node->text(QAccessible::Description), description);
    // The marker "*" stands for a value that the row leaves open; an empty string is compared like
    // any other.
    if (value != "*"_L1)
        QCOMPARE(node->text(QAccessible::Value), value);
}

// The lines round the story and the animation of the About box are passed over.
void TestAccessibility::decorationsAreSilent()
{
    const QList<std::pair<QString, QStringList>> decorations{
        {u"tevu5"_s, {u"Line1"_s, u"Line2"_s, u"Line3"_s, u"Line4"_s}},
        {u"sobre"_s, {u"Image1"_s, u"Image3"_s, u"Image4"_s, u"Image5"_s}}};
    for (const auto& [name, controls] : decorations) {
        Form* form = open(name, 0, false);
        QVERIFY(form);
        for (const QString& control : controls) {
            QAccessibleInterface* node = of(form, control);
            QVERIFY(node);
            // An assistive technology skips a node by its state, so the control must be reported
            // as invisible and must not take the focus; the empty texts below are required as
            // well.
            QVERIFY2(node->state().invisible && !node->state().focusable, qPrintable(control));
            QVERIFY2(node->text(QAccessible::Name).isEmpty(), qPrintable(control));
            QVERIFY2(node->text(QAccessible::Description).isEmpty(), qPrintable(control));
        }
        // Both windows are opened within one test run, where init and cleanup do not come between
        // them, so the first is unloaded before the program is started again.
        unloadAll();
    }
}

// Picks a person from the list of the person box, as the keyboard does.
static void pickPerson(Form* form, const QString& person)
{
    // Return in the popup's view makes the pick a user's choice, for which the combo box emits
    // activated; setting its index from code would not. The person must be the exact text of an
    // entry, since findText gives -1 for others.
    auto* combo = form->control<QComboBox>(u"Combo1"_s);
    combo->showPopup();
    combo->view()->setCurrentIndex(combo->model()->index(combo->findText(person), 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
}

// Exercise 5 told by "mi": at Start the pieces that change with the person show the new words,
// and the gaps next to them tell them.
void TestAccessibility::storyFollowsThePerson()
{
    Form* form = open(u"tevu5"_s, 0, false);
    QVERIFY(form);
    // The pieces have no accessible name, so their words are read through the text interface, from
    // 0 up to the character count.
    const auto shown = [form](const QString& piece) {
        QAccessibleTextInterface* text = of(form, piece)->textInterface();
        return text->text(0, text->characterCount());
    };
    pickPerson(form, u"mi"_s);
    // The pick alone leaves the story as it was; the words change only with the click on Command1
    // below.
    QCOMPARE(shown(u"Text2(0)"_s), u"Miklósék meghív"_s);
    // Cleared after the pick, so that the events checked at the end come from Start.
    m_heard.clear();
    click(form->control(u"Command1"_s));
    QCOMPARE(shown(u"Text2(0)"_s), u"(Mi) meghív"_s);
    QCOMPARE(shown(u"Text2(16)"_s), u"(Én) kér"_s);
    // Both sides of the gap follow the person: "Miklósék" becomes "(Mi)" before it, and
    // "barátaikat" becomes "barátainkat" after it.
    QCOMPARE(of(form, u"Text1(0)"_s)->text(QAccessible::Description), u"(Mi) meghív … a barátainkat egy étterembe."_s);
    QCOMPARE(of(form, u"Text1(14)"_s)->text(QAccessible::Description), u"(Én) kér … a számlát. Fizetek, és"_s);
    // New text may be told as a replacement or as an insertion, depending on how the box takes it;
    // either lets a screen reader know.
    QVERIFY(heard(m_heard, QAccessible::TextUpdated, u"Text2(0)"_s) ||
            heard(m_heard, QAccessible::TextInserted, u"Text2(0)"_s));
    QVERIFY(heard(m_heard, QAccessible::DescriptionChanged, u"Text1(0)"_s));
}

void TestAccessibility::personPickIsTold_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("told");
    QTest::newRow("before Start") << false << u"Whose story: ti"_s;
    // The notice is put together from the person, then the gap's name, its value "iszik" and its
    // description. The description still reads "barátaikat", because the words of the story do not
    // change at the pick.
    QTest::newRow("in a run, at a gap with a verb")
        << true
        << u"Whose story: ti. Gap 2 of 16. iszik. a barátaikat egy étterembe. Először otthon … egy pohár "
           u"konyakot, és"_s;
}

// A pick sends the keyboard to Start: the person picked is told, and in a run the current gap,
// which is judged for that person from now on.
void TestAccessibility::personPickIsTold()
{
    QFETCH(bool, start);
    QFETCH(QString, told);
    Form* form = open(u"tevu5"_s, 0, start);
    QVERIFY(form);
    // Text1(1) is gap 2, the one named in the expected notice; it must have the focus before the
    // pick to be the current gap.
    if (start)
        focus(form->control(u"Text1(1)"_s));
    pickPerson(form, u"ti"_s);
    // Both sides are pointers to widgets, so this asks for the very button and not for one with
    // the same name.
    QCOMPARE(QApplication::focusWidget(), form->control(u"Command1"_s));
    auto* announcer = form->findChild<Announcer*>();
    QVERIFY(announcer);
    QCOMPARE(announcer->lastAnnouncement(), told);
}

// Qt names a combo box by its text on Linux; a screen reader says the person box by its label.
void TestAccessibility::personBoxIsLabelled()
{
    QAccessibleInterface* box = of(open(u"tevu5"_s, 0, false), u"Combo1"_s);
    QVERIFY(box);
    const auto labels = box->relations(QAccessible::Label);
    // Besides the count itself, this guards the access to labels[0] below. The first member of the
    // pair is the interface of the label, the second the kind of relation.
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->text(QAccessible::Name), u"Whose story:"_s);
}

// A new item of tevu2 reaches a screen reader: the labels that show it are renamed, the answer
// box is described anew, and in exercise 3 the person's picture is shown.
void TestAccessibility::newItemIsTold()
{
    for (int exercise : {2, 3}) {
        Form* form = open(u"tevu2"_s, exercise, false);
        QVERIFY(form);
        // Opening the window raises events of its own; they are dropped so that only those of
        // Start are searched.
        m_heard.clear();
        click(form->control(u"Command1"_s));
        if (exercise == 2) {
            // The question is read from the label and not written out here, so the test holds
            // whichever item is first in the bank.
            const QString question = form->control<QLabel>(u"Label3"_s)->text();
            // An empty question would make the contains() check below true for any description.
            QVERIFY(!question.isEmpty());
            QCOMPARE(of(form, u"Label3"_s)->text(QAccessible::Name), question);
            QVERIFY(heard(m_heard, QAccessible::NameChanged, u"Label3"_s));
            QVERIFY(heard(m_heard, QAccessible::NameChanged, u"Label6"_s));
            QVERIFY(of(form, u"Text1"_s)->text(QAccessible::Description).contains(question));
            QVERIFY(heard(m_heard, QAccessible::DescriptionChanged, u"Text1"_s));
            // Plus empties the labels: the box no longer tells the question.
            click(form->control(u"Plus"_s));
            QCOMPARE(of(form, u"Text1"_s)->text(QAccessible::Description), u"Type your answer sentence"_s);
        } else {
            // The pieces may hold line breaks or runs of blanks; simplified() trims them and turns
            // each run into one space, as in the description expected below.
            const QString start = form->control<TextBox>(u"Text3"_s)->text().simplified();
            const QString end = form->control<TextBox>(u"Text5"_s)->text().simplified();
            QCOMPARE(of(form, u"Text2"_s)->text(QAccessible::Description),
                     QStringList({start, u"…"_s, end}).join(u' ') + u"; the person: third person singular (ő)"_s);
            QVERIFY(heard(m_heard, QAccessible::DescriptionChanged, u"Text2"_s));
            QVERIFY(heard(m_heard, QAccessible::ObjectShow, u"Image1(2)"_s));
            // The item drawn is in the third person singular, so picture 2 must be visible and
            // picture 1 must stay hidden.
            QVERIFY(!of(form, u"Image1(2)"_s)->state().invisible);
            QVERIFY(of(form, u"Image1(1)"_s)->state().invisible);
        }
        unloadAll();
    }
}

// Each row names the button that gives the solution and the box where the answer goes, so that the
// test can learn the right answer from the program itself.
void TestAccessibility::rightAnswerIsTold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("box");
    QTest::newRow("exercise 1") << "tevu1" << 0 << "Command12"
                                << "Text2";
    QTest::newRow("exercise 2") << "tevu2" << 2 << "Command8"
                                << "Text1";
    QTest::newRow("exercise 3") << "tevu2" << 3 << "Command8"
                                << "Text2";
}

// The focus stays in the answer box after a right answer: a notice says that it was right, and
// the next item, which the box now tells as its description.
void TestAccessibility::rightAnswerIsTold()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    QFETCH(QString, solution);
    QFETCH(QString, box);
    Form* form = open(name, selector, true);
    QVERIFY(form);
    auto* answerBox = form->control<TextBox>(box);
    const QString before = of(form, box)->text(QAccessible::Description);
    click(form->control(solution));
    const QList<Feedback> shown = m_watch.take();
    // Exactly one message is expected from the solution button; the check also makes shown[0]
    // below valid.
    QCOMPARE(shown.size(), 1);
    // The message is a fixed prefix followed by the solution, so cutting the prefix off by its
    // length leaves the answer.
    QString answer = shown[0].text.mid(common::solutionPrefix.size());
    // The solution is the whole word, while the box takes only the ending. With "hajó" in Text1,
    // its 4 letters are cut from the front and the rest is typed.
    if (name == "tevu1"_L1) // the word stays, the ending is typed
        answer = answer.mid(form->control<TextBox>(u"Text1"_s)->text().size());
    focus(answerBox);
    // In exercise 3 the box is emptied first, so that the typed answer is its whole content and is
    // not added to text already there.
    if (selector == 3)
        answerBox->clear();
    type(answerBox, keystrokes(answer));
    // Cleared after the typing, so that the notice looked for at the end is one raised by Enter.
    m_heard.clear();
    pressEnter(answerBox);
    // A right answer brings up no message box; it is told by the notice alone.
    QVERIFY(m_watch.take().isEmpty());
    const QString description = of(form, box)->text(QAccessible::Description);
    // A changed description shows that the box has moved on to another item; the notice below must
    // then carry this new text, not the old one.
    QVERIFY(description != before);
    if (name == "tevu1"_L1)
        QCOMPARE(description, form->control<TextBox>(u"Text1"_s)->text());
    auto* announcer = form->findChild<Announcer*>();
    QVERIFY(announcer);
    QCOMPARE(announcer->lastAnnouncement(), u"Right. "_s + description);
    QVERIFY(heard(m_heard, QAccessible::ObjectShow, u"notice"_s));
}

// Char shows the key list, and a screen reader reads it out; hidden again, it is not read.
void TestAccessibility::keysAreRead()
{
    Form* form = open(u"tevu1"_s, 0, false);
    QVERIFY(form);
    auto* announcer = form->findChild<Announcer*>();
    QVERIFY(announcer);
    click(form->control(u"Command11"_s));
    QCOMPARE(announcer->lastAnnouncement(), form->control<QLabel>(u"Label6"_s)->text());
    QVERIFY(heard(m_heard, QAccessible::ObjectShow, u"notice"_s));
    // The notice of the first click would otherwise still be in the list, and the check that
    // nothing is shown would fail.
    m_heard.clear();
    click(form->control(u"Command11"_s));
    QVERIFY(!heard(m_heard, QAccessible::ObjectShow, u"notice"_s));
}

void TestAccessibility::rightGapIsTold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("description");
    // Only the missing ending is typed: "ják" after "meghív". The description keeps the text round
    // the gap and gains "; answered right" at its end.
    QTest::newRow("exercise 5 locks it") << "tevu5"
                                         << "Text1(0)" << u"ják"_s
                                         << u"Miklósék meghív … a barátaikat egy étterembe.; answered right"_s;
    QTest::newRow("exercise 6 disables it")
        << "tevu6"
        << "Text2(11)" << u"nek"_s << u"isznak. Ebédre általában levest esz … , húst krumpli; answered right"_s;
}

// A gap answered right changes its colour and locks for the eye, and its state and description
// for the ear.
void TestAccessibility::rightGapIsTold()
{
    QFETCH(QString, name);
    QFETCH(QString, gap);
    QFETCH(QString, answer);
    QFETCH(QString, description);
    Form* form = open(name, 0, true);
    QVERIFY(form);
    auto* box = form->control<TextBox>(gap);
    focus(box);
    type(box, keystrokes(answer));
    // Focus and typing raise events on the same box; they are dropped so that the changes found
    // below come from Enter.
    m_heard.clear();
    pressEnter(box);
    QCOMPARE(of(form, gap)->text(QAccessible::Description), description);
    QVERIFY(heard(m_heard, QAccessible::DescriptionChanged, gap));
    // Exercise 5 makes the gap read-only and exercise 6 disables it, so a change of either flag is
    // accepted. Other state changes of the box, such as one of focus, do not count.
    const auto change = std::find_if(m_heard.begin(), m_heard.end(), [&](const Heard& h) {
        return h.type == QAccessible::StateChanged && h.control == gap && (h.changed.readOnly || h.changed.disabled);
    });
    QVERIFY2(change != m_heard.end(), "no state change of the gap was told");
    // The event only says that a flag flipped, so the state is read again to make sure that the
    // gap ended up locked.
    const QAccessible::State state = of(form, gap)->state();
    QVERIFY(state.readOnly || state.disabled);
}

// Makes a main that runs the slots on a QApplication. The class with Q_OBJECT is defined in a
// .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
