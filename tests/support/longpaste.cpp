// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/longpaste.h"

#include "app/form.h"
#include "app/registry.h"
#include "exercises/ex1/bank.h"
#include "exercises/ex1/tevu1.h"
#include "support/scriptedrandom.h"
#include "support/uitest.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace longpaste {

// Builds long texts, brings them into answer boxes by real key events and times how long the
// window takes to show the result. openRun comes first: it starts the program and gives the form
// whose boxes the timed steps act on. paste and lastKey fill, focus and draw the box before their
// clock starts, so only the last key and its repaint are counted. The clipboard and the random
// source set here are program-wide and stay set after the call.
QString longText(int filler, qsizetype size)
{
    const QString unit = filler == NoSpaces       ? u"abcdefghijklmnopqrstuvwxyzáéíóöőúüű"_s
                         : filler == DoubleSpaces ? u"a  "_s
                                                  : u"ab\n"_s;
    // One repeat more than the division gives covers the remainder: a size of 10 with a unit of 3
    // makes 4 repeats, 12 characters, cut back to 10.
    QString text = unit.repeated(size / unit.size() + 1);
    text.truncate(size);
    return text;
}

std::span<const AnswerBox> answerBoxes()
{
    // Static, because the span returned only points at the rows.
    static const AnswerBox boxes[] = {
        {"ex1 word box", "tevu1", 0, "Text1"},
        {"ex1 suffix box", "tevu1", 0, "Text2"},
        {"ex2 sentence box", "tevu2", 2, "Text1"},
        {"ex3 verb box", "tevu2", 3, "Text2"},
        {"ex5 single-line gap", "tevu5", 0, "Text1(0)"},
        {"ex5 multi-line gap", "tevu5", 0, "Text1(1)"},
        {"ex6 gap", "tevu6", 0, "Text2(0)"},
    };
    return boxes;
}

Form* openRun(const QString& window, int selector)
{
    uitest::startProgram();
    // Selector 0 means no selector and is passed as nullopt.
    registry::open(uitest::window(u"alap"_s), window, selector ? std::optional<short>(short(selector)) : std::nullopt);
    uitest::settle();
    Form* form = uitest::window(window);
    if (!form)
        return nullptr;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        return nullptr;
    auto* start = form->control<QPushButton>(u"Command1"_s);
    if (!start)
        return nullptr;
    QTest::mouseClick(start, Qt::LeftButton);
    return form;
}

// The window has drawn what it shows next.
static void drawn(QWidget* box)
{
    // repaint draws at once instead of queueing a paint, so the drawing falls inside the time
    // measured.
    QCoreApplication::processEvents();
    box->window()->repaint();
}

// How long one step took.
template <class Step>
static qint64 timeOf(Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed();
}

qint64 paste(TextBox* box, const QString& text)
{
    box->setText({});
    box->setFocus();
    drawn(box);
    QApplication::clipboard()->setText(text);
    return timeOf([box] {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        drawn(box);
    });
}

qint64 enter(TextBox* box)
{
    return timeOf([box] {
        QTest::keyClick(box, Qt::Key_Return);
        drawn(box);
    });
}

qint64 lastKey(TextBox* box, const QString& text, QChar key)
{
    box->setText(text);
    box->setFocus();
    box->moveCaretToEnd();
    drawn(box);
    return timeOf([box, key] {
        // The character travels as the event's text with no key code, so an accented letter needs
        // no key of its own.
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(key), Qt::NoModifier);
        drawn(box);
    });
}

void drawWordsInTurn()
{
    QList<double> order;
    // Each value is the middle of its word's equal share of 0 to 1, away from rounding at the
    // edges: ten words would give 0.05, 0.15 and so on.
    for (int i = 1; i <= ex1::wordCount; ++i)
        order.append((i - 0.5) / ex1::wordCount);
    common::setRandomSource(testsupport::ScriptedRandom::cycling(order));
}

void givePaddedAnswer(TextBox* word, TextBox* suffix, int i)
{
    // The answer is cut at the length of the bank word, and both parts come from the answer, so a
    // stem whose last letter changes is still typed right.
    const QString base = ex1::bankWord(i);
    suffix->setText(ex1::bankAnswer(i).mid(base.size()));
    word->setText(ex1::bankAnswer(i).left(base.size()));
    word->setFocus();
    word->moveCaretToEnd();
    QApplication::clipboard()->setText(QString(TextBox::capacity, u' '));
    QTest::keyClick(word, Qt::Key_V, Qt::ControlModifier);
}

} // namespace longpaste
