// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/uitest.h"

#include "app/fonts.h"
#include "app/registry.h"
#include "common/values.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace uitest {

// Drives the program for window tests: starts it afresh, finds windows by name, sends mouse and
// key events and reads texts back. showWindow goes through startProgram, which sets the program up
// once per process and unloads what an earlier test left. finishQuietly ends a test by draining
// the watcher's log and unloading again, so tests sharing the process do not see each other's
// windows.
void setUpProgram()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // Tests close every window between runs; without this, closing the last one would ask the
    // application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    fonts::setUpLook();
    registry::addProgramWindows();
}

Form* window(const QString& name)
{
    return registry::find(name);
}

void settle()
{
    // processEvents called outside an event loop may leave deferred deletions waiting, so they are
    // sent by hand, and once more for those queued by the events handled in between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void finishQuietly(ModalWatcher& watch)
{
    settle();
    // The state is read before the cleanup and judged after it: a failing QVERIFY2 returns at once
    // and would otherwise leave the watcher armed and the windows loaded.
    const bool boxOpen = watch.boxOpen();
    const QList<Feedback> left = watch.take();
    watch.disarm();
    unloadAll();
    QVERIFY2(!boxOpen, "a message box was left open");
    // first() must not be called on an empty list, so the message checks for that itself.
    QVERIFY2(left.isEmpty(), qPrintable(left.isEmpty() ? QString() : left.first().describe()));
}

void unloadAll()
{
    for (const char* name : {"sobre", "tevu1", "tevu2", "tevu5", "tevu6", "alap", "hatter"})
        registry::unload(QString::fromLatin1(name));
    settle();
}

Form* startProgram()
{
    setUpProgram();
    unloadAll();
    return registry::show(QStringLiteral("alap"));
}

QString keystrokes(const QString& text)
{
    // The two strings are matched by position and must stay equally long: á is at 0 and gives the
    // apostrophe, ő is at 5 and gives [. So "kanál" is typed as "kan'l".
    const QString letters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    const QString keys = QStringLiteral("';`=0[]-\\\":~+){}_|");
    QString typed;
    for (const QChar c : text) {
        const qsizetype at = letters.indexOf(c);
        typed += at < 0 ? c : keys.at(at);
    }
    return typed;
}

Form* showWindow(const QString& name, int selector)
{
    startProgram();
    // Set before the window is shown, so that it is in place when the window loads.
    common::selector = short(selector);
    if (name != QLatin1String("alap"))
        registry::show(name);
    settle();
    return window(name);
}

void everyWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selector");
    QTest::newRow("alap") << "alap" << 0;
    QTest::newRow("sobre") << "sobre" << 0;
    QTest::newRow("tevu1") << "tevu1" << 0;
    QTest::newRow("tevu2 exercise 2") << "tevu2" << 2;
    QTest::newRow("tevu2 exercise 3") << "tevu2" << 3;
    QTest::newRow("tevu2 exercise 4") << "tevu2" << 4;
    QTest::newRow("tevu5") << "tevu5" << 0;
    QTest::newRow("tevu6") << "tevu6" << 0;
}

void click(QWidget* button)
{
    QVERIFY2(button, "no such button");
    QTest::mouseClick(button, Qt::LeftButton);
}

void focus(QWidget* box)
{
    QVERIFY2(box, "no such box");
    QWidget* top = box->window();
    top->activateWindow();
    // The result is kept, not checked at once, so that the failure message can also name the modal
    // window in the way.
    const bool active = QTest::qWaitForWindowActive(top, 20000);
    QWidget* modal = QApplication::activeModalWidget();
    QVERIFY2(active,
             qPrintable(QStringLiteral("window '%1' (visible %2, enabled %3) did not become active; modal: %4 '%5'")
                            .arg(top->objectName())
                            .arg(top->isVisible())
                            .arg(top->isEnabled())
                            .arg(modal ? modal->metaObject()->className() : "none")
                            .arg(modal ? modal->windowTitle() : QString())));
    box->setFocus();
}

void type(QWidget* box, const QString& text)
{
    QVERIFY2(box, "no such box");
    QTest::keyClicks(box, text);
}

void pressEnter(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_Return);
}

// Any other kind of widget, and a null box too, gives an empty string, so an empty result does not
// prove that the box exists.
QString text(const QWidget* box)
{
    if (const auto* textBox = qobject_cast<const TextBox*>(box))
        return textBox->text();
    if (const auto* label = qobject_cast<const QLabel*>(box))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(box))
        return button->text();
    return {};
}

} // namespace uitest
