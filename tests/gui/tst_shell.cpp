// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/feedback.h"
#include "app/registry.h"
#include "app/sobre.h"
#include "common/values.h"
#include "support/uitest.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using namespace uitest;

// Runs the program's windows together and checks how they open, replace and close one another: the
// main menu alap, the background hatter, the exercise windows and the About box sobre. A test
// starts the program, opens a window by a button or registry::open(), lets events run with
// settle() and then looks windows up by name, a null result meaning unloaded. common::selector is
// shared by all of them and tells tevu2 which exercise to show, so tests set it before opening a
// window and check it afterwards. Message boxes are collected by m_watch, armed before each test,
// and read with take().
class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProgram(); }
    void init() { m_watch.arm(); }
    void cleanup();

    void startUp();
    void titleAfterReturns();
    void openFromMenu_data();
    void openFromMenu();
    void goTo_data();
    void goTo();
    void ownExerciseButtonIsDisabled_data();
    void ownExerciseButtonIsDisabled();
    void onTop_data();
    void onTop();
    void help_data();
    void help();
    void keyPanel_data();
    void keyPanel();
    void exit();
    void end();
    void aboutBox();
    void aboutWhileOpenOnlyRaises();
    void lettersOnlyForTypedText();
    void clicksOnTheirWayToAnUnloadedWindowDoNothing();
    void noMessageBoxOpensOverAnother();
    void noWindowOpensAnotherUnderAMessageBox();

private:
    ModalWatcher m_watch;
};

void TestShell::cleanup()
{
    finishQuietly(m_watch);
}

void TestShell::startUp()
{
    Form* alap = startProgram();
    QVERIFY(alap);
    QCOMPARE(alap->objectName(), QStringLiteral("alap"));
    QCOMPARE(alap->windowTitle(), QStringLiteral("  Vimbo! 14. lecke"));
    QVERIFY(alap->isTopmost());
    // Without a close button in the frame, the window is left through its own buttons, which end()
    // and openFromMenu() cover.
    QVERIFY(!alap->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Sizes are given in units of 15 to the pixel: 5985 / 15 = 399 wide and 6915 / 15 = 461 high.
    QCOMPARE(alap->client()->size(), QSize(5985 / 15, 6915 / 15));

    Form* hatter = window(QStringLiteral("hatter"));
    QVERIFY(hatter && hatter->isVisible());
    QVERIFY(hatter->isMaximized());
    QCOMPARE(hatter->windowTitle(), QStringLiteral("   V I M B O  !"));

    const QStringList captions{"&1", "&2", "&3", "&4", "&5", "&6"};
    // Runs parallel to captions: the name at an index belongs to the caption at the same index.
    // The names do not follow the numbers, so the order here is what ties button to exercise.
    const QStringList names{"AniButton1",     "AniButton3",     "AniButton4",
                            "AniPushButton1", "AniPushButton2", "AniPushButton3"};
    for (int i = 0; i < 6; ++i) {
        auto* button = alap->control<QPushButton>(names[i]);
        QVERIFY2(button, qPrintable(names[i]));
        QCOMPARE(button->text(), captions[i]);
        // The first button is at 1200 / 15 = 80 and the step is 720 / 15 = 48, so the sixth is at
        // 80 + 5 * 48 = 320. With a height of 42 that leaves 6 pixels between two buttons.
        QCOMPARE(button->geometry(), QRect(16, (1200 + 720 * i) / 15, 81, 42));
    }
    QCOMPARE(alap->control<QLabel>("Label1")->text(), QStringLiteral("Put in the correct suffixes.  (-val, -vel)"));
    QCOMPARE(alap->control<QPushButton>("Command1")->text(), QStringLiteral("&End"));
    QCOMPARE(alap->control<QPushButton>("Command1")->geometry(), twips(2280, 5880, 1215, 495));
    auto* help = alap->findChild<QMenu*>("mnuHelp");
    QVERIFY(help);
    QVERIFY(alap->findChild<QAction*>("mnuabout")->isVisible());
    QCOMPARE(alap->findChild<QAction*>("mnuabout")->text(), QStringLiteral("&About..."));
    // The entry has to exist and be hidden; removing it altogether would leave a null pointer
    // here.
    QVERIFY(!alap->findChild<QAction*>("mnuHow")->isVisible());
    // The help and About texts are compared with "\r\n" in them, so those tests depend on this
    // value.
    QCOMPARE(common::newline, QStringLiteral("\r\n"));
}

void TestShell::titleAfterReturns()
{
    startProgram();
    // Going out and back several times would show a title that grows or changes with each new
    // loading of the main menu.
    for (int i = 0; i < 3; ++i) {
        click(control<QPushButton>("alap", "AniButton3"));
        settle();
        // Opening an exercise unloads the main menu, and Command3 in tevu2 must load it again;
        // hatter stays throughout.
        QVERIFY(!window("alap"));
        click(control<QPushButton>("tevu2", "Command3"));
        settle();
        QVERIFY(!window("tevu2"));
        QVERIFY(window("alap"));
    }
    QCOMPARE(window("alap")->windowTitle(), QStringLiteral("  Vimbo! 14. lecke"));
    QVERIFY(window("hatter"));
}

void TestShell::openFromMenu_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    // The value expected after the click. tevu2 serves exercises 2, 3 and 4, so its rows expect
    // that number; the rows with 7 expect the value set before the click to be still there.
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("title");
    QTest::newRow("1") << "AniButton1"
                       << "tevu1" << 7 << "  Vimbo! 14. lecke: 1.";
    QTest::newRow("2") << "AniButton3"
                       << "tevu2" << 2 << "  Vimbo! 14. lecke: 2";
    QTest::newRow("3") << "AniButton4"
                       << "tevu2" << 3 << "  Vimbo! 14. lecke: 3";
    QTest::newRow("4") << "AniPushButton1"
                       << "tevu2" << 4 << "  Vimbo! 14. lecke: 4";
    QTest::newRow("5") << "AniPushButton2"
                       << "tevu5" << 7 << "  Vimbo! 14. lecke: 5.";
    QTest::newRow("6") << "AniPushButton3"
                       << "tevu6" << 7 << "  Vimbo! 14. lecke: 6.";
}

void TestShell::openFromMenu()
{
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(int, selector);
    QFETCH(QString, title);
    startProgram();
    common::selector = 7; // opening exercise 1, 5 or 6 leaves it as it was
    click(control<QPushButton>("alap", button));
    settle();
    // Example: AniButton4 turns the 7 into 3 and opens tevu2, while AniPushButton2 opens tevu5 and
    // leaves the 7.
    QCOMPARE(int(common::selector), selector);
    QVERIFY(!window("alap"));
    QVERIFY(!qApp->findChild<QWidget*>("alap"));
    Form* form = window(target);
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->windowTitle(), title);
    QVERIFY(window("hatter"));
}

void TestShell::goTo_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    // Going to tevu2 writes the number of the exercise; going to tevu1, tevu5 or tevu6 leaves the
    // value as it was. So the rows from tevu2 end with the 2 they began with, and the other rows
    // to those three windows end with 9.
    QTest::addColumn<int>("selector");
    QTest::newRow("1 to 2") << "tevu1"
                            << "Command5"
                            << "tevu2" << 2;
    QTest::newRow("1 to 3") << "tevu1"
                            << "Command6"
                            << "tevu2" << 3;
    QTest::newRow("1 to 4") << "tevu1"
                            << "Command7"
                            << "tevu2" << 4;
    QTest::newRow("1 to 5") << "tevu1"
                            << "Command8"
                            << "tevu5" << 9;
    QTest::newRow("1 to 6") << "tevu1"
                            << "Command9"
                            << "tevu6" << 9;
    // tevu2 is opened with 2 here, a number it can show, rather than with the stale 9. Its buttons
    // to its own three exercises have no row, as they lead to no other window.
    QTest::newRow("2 to 1") << "tevu2"
                            << "Command5"
                            << "tevu1" << 2;
    QTest::newRow("2 to 5") << "tevu2"
                            << "Command11"
                            << "tevu5" << 2;
    QTest::newRow("2 to 6") << "tevu2"
                            << "Command12"
                            << "tevu6" << 2;
    QTest::newRow("5 to 1") << "tevu5"
                            << "Command5"
                            << "tevu1" << 9;
    QTest::newRow("5 to 2") << "tevu5"
                            << "Command6"
                            << "tevu2" << 2;
    QTest::newRow("5 to 3") << "tevu5"
                            << "Command7"
                            << "tevu2" << 3;
    // Traced: tevu5 is opened with 9 in the selector, Command8 writes 4 and tevu2 takes its place.
    QTest::newRow("5 to 4") << "tevu5"
                            << "Command8"
                            << "tevu2" << 4;
    QTest::newRow("5 to 6") << "tevu5"
                            << "Command12"
                            << "tevu6" << 9;
    QTest::newRow("6 to 1") << "tevu6"
                            << "Command12"
                            << "tevu1" << 9;
    QTest::newRow("6 to 2") << "tevu6"
                            << "Command5"
                            << "tevu2" << 2;
    QTest::newRow("6 to 3") << "tevu6"
                            << "Command6"
                            << "tevu2" << 3;
    QTest::newRow("6 to 4") << "tevu6"
                            << "Command10"
                            << "tevu2" << 4;
    QTest::newRow("6 to 5") << "tevu6"
                            << "Command7"
                            << "tevu5" << 9;
}

void TestShell::goTo()
{
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(int, selector);
    startProgram();
    // For exercises 1, 5 and 6, a stale value that their go-to buttons must leave alone (exercise 5
    // hands it on as its current gap, no gap having been entered).
    common::selector = from == "tevu2" ? 2 : 9;
    // The main menu is the window that gives way here, so the click below starts with just the
    // exercise and the background loaded.
    registry::open(window("alap"), from);
    settle();
    click(control<QPushButton>(from, button));
    settle();
    QVERIFY(!window(from));
    QVERIFY(window(target) && window(target)->isVisible());
    QCOMPARE(int(common::selector), selector == 9 && target == "tevu2" ? 2 : selector);
}

// tevu2 has no row, because that one window serves three exercises.
void TestShell::ownExerciseButtonIsDisabled_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::newRow("tevu1 &1") << "tevu1"
                              << "Command10";
    QTest::newRow("tevu5 &5") << "tevu5"
                              << "Command11";
    QTest::newRow("tevu6 &6") << "tevu6"
                              << "Command2";
}

void TestShell::ownExerciseButtonIsDisabled()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    startProgram();
    registry::open(window("alap"), form);
    settle();
    auto* own = control<QPushButton>(form, button);
    QVERIFY(own && !own->isEnabled());
    // The character after the ampersand is the access key: "&6" gives '6', so Alt+6 is pressed in
    // exercise 6.
    QTest::keyClick(window(form), own->text().at(1).toLatin1(), Qt::AltModifier);
    // An access key clicks its button a moment later, so checking at once would pass before a
    // click had the chance to land.
    QTest::qWait(150);
    settle();
    QVERIFY(window(form));
}

void TestShell::onTop_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("topmostAtLoad");
    // tevu1 is the exception: it loads as an ordinary window, the others above all windows. The
    // test therefore takes the state at loading as its starting point.
    QTest::newRow("tevu1") << "tevu1" << false;
    QTest::newRow("tevu2") << "tevu2" << true;
    QTest::newRow("tevu5") << "tevu5" << true;
    QTest::newRow("tevu6") << "tevu6" << true;
}

void TestShell::onTop()
{
    QFETCH(QString, form);
    QFETCH(bool, topmostAtLoad);
    startProgram();
    // Must come before open(), so that tevu2 finds an exercise it can show; the same line serves
    // in help() and keyPanel().
    common::selector = 2;
    registry::open(window("alap"), form);
    settle();
    Form* w = window(form);
    auto* item = w->findChild<QAction*>("mnuOntop");
    QVERIFY(item && w->findChild<QMenu*>("mnuOptions"));
    QCOMPARE(item->text(), QStringLiteral("On&Top"));
    QCOMPARE(item->isChecked(), topmostAtLoad);
    QCOMPARE(w->isTopmost(), topmostAtLoad);
    // Changing the window flags in Qt hides a window until it is shown again, and it may then come
    // up elsewhere. The loop therefore checks visibility and place after each switch.
    const QPoint place = w->pos();
    for (int click = 1; click <= 2; ++click) {
        item->trigger();
        // The first click reverses the state at loading and the second restores it: false, true,
        // false for tevu1 and true, false, true for tevu2.
        const bool expected = topmostAtLoad != (click == 1 ? true : false);
        QCOMPARE(item->isChecked(), expected);
        QCOMPARE(w->isTopmost(), expected);
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), place);
    }
}

void TestShell::help_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("first");
    // The text box that should have the focus once the help is closed; an empty name skips that
    // check.
    QTest::addColumn<QString>("box");
    const QString any = "Click the \"Start\" button and put your solution in the first (in any) text field. Then press "
                        "the \"Enter\" key. Go on.";
    QTest::newRow("tevu1") << "tevu1"
                           << "Command4" << any << "Text2";
    QTest::newRow("tevu2") << "tevu2"
                           << "Command4"
                           << "Click the \"Start\" button and put your solution in the blank field. Then press the "
                              "\"Enter\" key. Go on."
                           << "Text1";
    QTest::newRow("tevu5") << "tevu5"
                           << "Command9"
                           << "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
                              "\"Enter\" key. Go on."
                           << "";
    QTest::newRow("tevu6") << "tevu6"
                           << "Command4" << any << "";
}

void TestShell::help()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(QString, first);
    QFETCH(QString, box);
    startProgram();
    common::selector = 2;
    registry::open(window("alap"), form);
    settle();
    click(control<QPushButton>(form, button));
    // The box has been answered by the watcher by the time click() returns, so its record can be
    // read straight away. Exactly one is expected.
    const QList<Feedback> heard = m_watch.take();
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].icon, QMessageBox::Information);
    QCOMPARE(heard[0].title, common::apptitle);
    QCOMPARE(heard[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The first paragraph depends on the window, the second is the same for all four. The whole
    // text is compared character by character, blank line included.
    QCOMPARE(heard[0].text, first + "\r\n\r\n" +
                                QString::fromUtf8("If you want to see how to type the special Hungarian characters (á, "
                                                  "é etc.) on an English keyboard, click the \"Char\" button. If you "
                                                  "want that information to desappear, click again."));
    if (!box.isEmpty())
        QCOMPARE(window(form)->focusWidget(), control(form, box));
}

void TestShell::keyPanel_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("panel");
    // Blanks in front of the first letter; they differ from window to window and count in the
    // comparison of the text.
    QTest::addColumn<int>("spaces");
    QTest::addColumn<QRect>("place");
    QTest::newRow("tevu1") << "tevu1"
                           << "Command11"
                           << "Label6" << 2 << twips(120, 5400, 8895, 375);
    QTest::newRow("tevu2") << "tevu2"
                           << "Command9"
                           << "Label5" << 1 << twips(960, 5520, 8175, 375);
    QTest::newRow("tevu5") << "tevu5"
                           << "Command10"
                           << "Label3" << 0 << twips(240, 5400, 8895, 375);
    QTest::newRow("tevu6") << "tevu6"
                           << "Command11"
                           << "Label6" << 1 << twips(120, 5520, 8895, 375);
}

void TestShell::keyPanel()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(QString, panel);
    QFETCH(int, spaces);
    QFETCH(QRect, place);
    startProgram();
    common::selector = 2;
    registry::open(window("alap"), form);
    settle();
    auto* label = control<QLabel>(form, panel);
    // The panel starts hidden, with its text and place already set, so the button has nothing to
    // do but show and hide it.
    QVERIFY(label && label->isHidden());
    QCOMPARE(label->geometry(), place);
    QCOMPARE(label->text(), QString(spaces, ' ') + QStringLiteral(u"á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  "
                                                                  u"ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
    click(control<QPushButton>(form, button));
    QVERIFY(label->isVisible());
    // The whole panel is inside the window.
    QVERIFY(window(form)->client()->rect().contains(label->geometry()));
    // The same button hides the panel again.
    click(control<QPushButton>(form, button));
    QVERIFY(label->isHidden());
    if (form == "tevu1")
        QCOMPARE(window(form)->focusWidget(), control(form, "Text2"));
}

void TestShell::exit()
{
    startProgram();
    registry::open(window("alap"), "tevu5");
    settle();
    // Command3 in tevu5 goes back to the main menu.
    click(control<QPushButton>("tevu5", "Command3"));
    settle();
    QVERIFY(!window("tevu5"));
    QVERIFY(window("alap") && window("alap")->isVisible());

    click(control<QPushButton>("alap", "AniButton1"));
    settle();
    // In tevu1 the button of the same name ends the program instead: the background closes too,
    // and the main menu, unloaded when tevu1 opened, must not come back.
    click(control<QPushButton>("tevu1", "Command3"));
    settle();
    for (const char* name : {"alap", "hatter", "tevu1"})
        QVERIFY2(!window(name), name);
}

void TestShell::end()
{
    startProgram();
    // Opened in addition, to show that End also closes a window that does not belong to the main
    // menu.
    registry::show("sobre");
    click(control<QPushButton>("alap", "Command1"));
    settle();
    for (const char* name : {"alap", "hatter", "sobre"})
        QVERIFY2(!window(name), name);
    QVERIFY(QApplication::topLevelWidgets().count() == 0 ||
            std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                         [](QWidget* w) { return w->isVisible(); }));
}

void TestShell::aboutBox()
{
    startProgram();
    // The second opening must start from the same state as the first, the picture included,
    // although the first run left it at another frame.
    for (int opening = 0; opening < 2; ++opening) {
        window("alap")->findChild<QAction*>("mnuabout")->trigger();
        auto* sobre = qobject_cast<Sobre*>(window("sobre"));
        QVERIFY(sobre && sobre->isVisible());
        QCOMPARE(sobre->windowTitle(), QStringLiteral("  About Vimbo!"));
        QVERIFY(sobre->isTopmost());
        QVERIFY(!sobre->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        auto* ok = sobre->control<QPushButton>("Command1");
        QVERIFY(ok->isVisible() && ok->isEnabled());
        QCOMPARE(sobre->cursor().shape(), Qt::ArrowCursor);
        auto* timer = sobre->findChild<QTimer*>("Timer2");
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 700);

        // Image1 shows one of the pictures held by Image3, Image4 and Image5. Copies of a Qt
        // picture that share their data have the same cacheKey(), so an equal key tells which one
        // it is; 0 means none of them.
        auto frameShown = [sobre] {
            const qint64 key = sobre->control<ImageBox>("Image1")->picture().cacheKey();
            for (int n = 3; n <= 5; ++n) {
                if (sobre->control<ImageBox>(QStringLiteral("Image%1").arg(n))->picture().cacheKey() == key)
                    return n;
            }
            return 0;
        };
        QCOMPARE(frameShown(), 3);
        // The frames go round: from 3 to 4, 5, back to 3 and on to 4. Ending on 4 proves that the
        // cycle goes on after it has wrapped.
        for (int expected : {4, 5, 3, 4}) {
            // Calls the timer's handler by name instead of waiting 700 ms for each frame, so the
            // handler has to stay known to the meta-object system under this name.
            QMetaObject::invokeMethod(sobre, "Timer2_Timer");
            QCOMPARE(frameShown(), expected);
        }

        // Twice, since the sign must still answer after its first box has been closed.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(sobre->control<ImageBox>("Image2"), Qt::LeftButton);
            const QList<Feedback> heard = m_watch.take();
            QCOMPARE(heard.size(), 1);
            QCOMPARE(heard[0].icon, QMessageBox::Information);
            QCOMPARE(heard[0].title, QStringLiteral("About Vimbo!"));
            const QStringList parts = heard[0].text.split("\r\n");
            // Split at the line ends, the text has four lines with words and two empty ones, at
            // index 1 and 3.
            QCOMPARE(parts.size(), 6);
            QVERIFY(parts[0].startsWith("     ") && parts[0].at(5) != ' ');
            QVERIFY(parts[1].isEmpty() && parts[3].isEmpty());
            QVERIFY(parts[2].startsWith("     ") && parts[4].startsWith("     "));
            QVERIFY(parts[4].endsWith(':'));
            // Exactly 49 blanks: the character at index 49 is the first that is not one. The first
            // line is held to 5 in the same way.
            QVERIFY(parts[5].startsWith(QString(49, ' ')) && parts[5].at(49) != ' ');
        }
        // The keyboard presses the sign too, and so does a screen reader.
        auto* sign = sobre->control<ImageBox>("Image2");
        QVERIFY(sign->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(sign, Qt::Key_Space);
        QCOMPARE(m_watch.take().size(), 1);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(sign);
        QVERIFY(node && node->actionInterface());
        QVERIFY(node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Does what a screen reader does, going through the accessible interface with no mouse or
        // key event.
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(m_watch.take().size(), 1);
        // None of the presses on the sign may close the About box; that is left to its own button.
        QVERIFY(window("sobre"));
        click(ok);
        settle();
        QVERIFY(!window("sobre"));
    }
}

void TestShell::aboutWhileOpenOnlyRaises()
{
    startProgram();
    QAction* about = window("alap")->findChild<QAction*>("mnuabout");
    about->trigger();
    Form* first = window("sobre");
    // Moves the picture on from the frame a new box starts with. Loading the box again would bring
    // back the first frame, so an unchanged key below shows that it was just raised.
    QMetaObject::invokeMethod(first, "Timer2_Timer");
    const qint64 shown = first->control<ImageBox>("Image1")->picture().cacheKey();
    about->trigger();
    QCOMPARE(window("sobre"), first);
    QCOMPARE(first->control<ImageBox>("Image1")->picture().cacheKey(), shown);
    // It outlives the main menu.
    click(control<QPushButton>("alap", "AniButton1"));
    settle();
    QVERIFY(window("sobre") && window("sobre")->isVisible());
}

void TestShell::lettersOnlyForTypedText()
{
    startProgram();
    click(control<QPushButton>("alap", "AniButton1"));
    settle();
    auto* word = control<TextBox>("tevu1", "Text1");
    auto* suffix = control<TextBox>("tevu1", "Text2");
    type(word, "'\";:0[{\\|/");
    QCOMPARE(word->text(), QStringLiteral(u"áÁéÉöőŐűŰ/"));
    type(suffix, "0\\/[-]=");
    QCOMPARE(suffix->text(), QStringLiteral(u"0óúöőüű"));
    // Emptied first, so that the text compared below is the pasted one alone. Pasting brings no
    // key presses for the characters, and they must stay as they are.
    word->setText(QString());
    QApplication::clipboard()->setText("'0[");
    word->paste();
    QCOMPARE(word->text(), QStringLiteral("'0["));
}

void TestShell::clicksOnTheirWayToAnUnloadedWindowDoNothing()
{
    // Alt+5 and then Alt+1 in exercise 6: an access key clicks its button a moment later, so the
    // second click arrives when exercise 6 has already given way to exercise 5.
    startProgram();
    registry::open(window("alap"), "tevu6");
    settle();
    // The three clicks are started while tevu6 is loaded and land later. The first one replaces
    // the window; the other two then find it gone and must neither open tevu1 nor show the help.
    control<QPushButton>("tevu6", "Command7")->animateClick();
    control<QPushButton>("tevu6", "Command12")->animateClick();
    control<QPushButton>("tevu6", "Command4")->animateClick(); // Help
    QTRY_VERIFY(window("tevu5"));
    // tevu5 appearing proves just the first click, so this leaves time for the other two to land
    // before the checks.
    QTest::qWait(200);
    settle();
    QVERIFY(!window("tevu1"));
    QVERIFY(!window("tevu6"));
    QVERIFY(m_watch.take().isEmpty());
}

void TestShell::noMessageBoxOpensOverAnother()
{
    // A click that arrives while a box is up (from an access key pressed just before) would
    // otherwise stack a second box on the first.
    common::settexts();
    // Queued before the first box opens. message() does not return until its box is closed, so the
    // timer fires inside the box's own event loop, while the first box is up.
    QTimer::singleShot(0, [] { common::message(QMessageBox::Warning, QStringLiteral("second")); });
    common::message(QMessageBox::Information, QStringLiteral("first"));
    const QList<Feedback> heard = m_watch.take();
    // The second call must return without a box and without waiting its turn: nothing of it is
    // recorded later either.
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].text, QStringLiteral("first"));
}

void TestShell::noWindowOpensAnotherUnderAMessageBox()
{
    // A go-to click that lands while a box of exercise 5 is up (Alt+3 just before Solution, say)
    // must not take the window away from the handler that showed the box.
    startProgram();
    registry::open(window("alap"), "tevu5");
    settle();
    // A value that the refused opening would overwrite with 3, so a 7 at the end shows that the
    // selector was not touched.
    common::selector = 7;
    // Runs while the box below is open, as in the test before. The request has to be dropped, not
    // put off, for tevu2 is still absent after settle().
    QTimer::singleShot(0, [] { registry::open(window("tevu5"), "tevu2", short(3)); });
    common::message(QMessageBox::Information, QStringLiteral("box"));
    settle();
    QCOMPARE(m_watch.take().size(), 1);
    QVERIFY(window("tevu5"));
    QVERIFY(!window("tevu2"));
    QCOMPARE(int(common::selector), 7);
}

// Builds the QApplication that the widgets need and runs the private slots in their order of
// declaration. The moc output is included after it because the Q_OBJECT class is declared in this
// source file.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
