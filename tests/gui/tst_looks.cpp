// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/feedback.h"
#include "common/desktop.h"
#include "common/values.h"
#include "support/uitest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace uitest;

namespace {

quint32 rgb(const QColor& colour)
{
    return colour.rgb() & 0xFFFFFF;
}

// The darkest pixel drawn inside a box (its border left out) and the box's background there.
struct Ink
{
    quint32 darkest = 0xFFFFFF;
    int rowsInked = 0; // rows of the box's inside that hold any ink
};

Ink inkOf(QWidget* box)
{
    const QImage image = box->grab().toImage();
    const QRgb background = box->palette().color(QPalette::Disabled, QPalette::Base).rgb() & 0xFFFFFF;
    Ink ink;
    for (int y = 2; y < image.height() - 2; ++y) {
        bool inked = false;
        for (int x = 2; x < image.width() - 2; ++x) {
            const quint32 pixel = image.pixel(x, y) & 0xFFFFFF;
            if (pixel == background)
                continue;
            inked = true;
            if (qGray(QRgb(pixel)) < qGray(QRgb(ink.darkest)))
                ink.darkest = pixel;
        }
        ink.rowsInked += inked;
    }
    return ink;
}

} // namespace

// How the windows look on a learner's desktop: greyed text that can be read, window and box
// sizes that hold, the focus a fresh main menu starts with, message boxes wide enough for their
// title, and the colours of tevu2's buttons.
class TestLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProgram(); }
    void init() { m_watch.arm(); }
    void cleanup()
    {
        m_watch.take();
        m_watch.disarm();
        unloadAll();
    }

    void greyedTextReadable_data() { everyWindow_data(); }
    void greyedTextReadable();
    void greyedPiecesAndRightGapsDrawnReadable();
    void greyFollowsTheBackground_data();
    void greyFollowsTheBackground();
    void aboutBoxKeepsItsClientSize();
    void menuStartsOnTheFirstExercise();
    void messageBoxesFitTheirTitle_data();
    void messageBoxesFitTheirTitle();
    void tevu2ButtonsAreWhite_data();
    void tevu2ButtonsAreWhite();
    void cutSecondLineNotShown();

private:
    ModalWatcher m_watch;
};

// Every disabled box of every window: its greyed text reads at 3:1 or better against the box's
// own background and is plainly lighter than its enabled text.
void TestLooks::greyedTextReadable()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    Form* form = showWindow(name, selector);
    QVERIFY(form);
    for (TextBox* box : form->findChildren<TextBox*>()) {
        box->setEnabled(false); // every box, as any of them may be disabled
        const QPalette p = box->palette();
        const quint32 grey = rgb(p.color(QPalette::Disabled, QPalette::Text));
        const quint32 back = rgb(p.color(QPalette::Disabled, QPalette::Base));
        const quint32 text = rgb(p.color(QPalette::Active, QPalette::Text));
        QVERIFY2(
            desktop::contrastRatio(grey, back) >= 3.0,
            qPrintable(QStringLiteral("%1: grey %2 on %3").arg(box->objectName()).arg(grey, 6, 16).arg(back, 6, 16)));
        QVERIFY2(desktop::contrastRatio(grey, back) < desktop::contrastRatio(text, back) &&
                     desktop::contrastRatio(grey, text) >= 1.25,
                 qPrintable(QStringLiteral("%1: grey %2 hardly differs from %3")
                                .arg(box->objectName())
                                .arg(grey, 6, 16)
                                .arg(text, 6, 16)));
    }
}

// What the learner sees in exercise 6: the fixed pieces and a gap answered right, as drawn.
void TestLooks::greyedPiecesAndRightGapsDrawnReadable()
{
    Form* form = showWindow(QStringLiteral("tevu6"), 0);
    click(form->control(QStringLiteral("Command1")));
    QWidget* gap = form->control("Text2", 0);
    focus(gap);
    type(gap, QStringLiteral("ok"));
    pressEnter(gap);
    settle();
    QVERIFY(!gap->isEnabled());
    for (QWidget* box : {form->control("Text1", 0), gap}) {
        const quint32 back = rgb(box->palette().color(QPalette::Disabled, QPalette::Base));
        const Ink ink = inkOf(box);
        QVERIFY2(ink.rowsInked > 0, qPrintable(box->objectName()));
        QVERIFY2(
            desktop::contrastRatio(ink.darkest, back) >= 3.0,
            qPrintable(
                QStringLiteral("%1: ink %2 on %3").arg(box->objectName()).arg(ink.darkest, 6, 16).arg(back, 6, 16)));
        QVERIFY2(qGray(QRgb(ink.darkest)) > 0x30, qPrintable(box->objectName() + " is drawn as if enabled"));
    }
}

void TestLooks::greyFollowsTheBackground_data()
{
    QTest::addColumn<uint>("background");
    QTest::addColumn<uint>("text");
    QTest::newRow("white") << 0xFFFFFFu << 0x000000u;
    QTest::newRow("exercise 6 gap") << 0xD0C0C0u << 0x000000u;
    QTest::newRow("button face") << 0xC0C0C0u << 0x000000u;
    QTest::newRow("dark red text") << 0xFFFFFFu << 0x400000u;
    QTest::newRow("light text on dark") << 0x404040u << 0xFFFFC0u;
    QTest::newRow("black on black") << 0x000000u << 0x000000u;
}

// The classic grey where it reads, a darker one where the background needs it; always between
// the background and the enabled text.
void TestLooks::greyFollowsTheBackground()
{
    QFETCH(uint, background);
    QFETCH(uint, text);
    const quint32 grey = desktop::greyedText(background, text);
    if (desktop::contrastRatio(background, text) < 3.0) {
        QCOMPARE(grey, quint32(text));
        return;
    }
    QVERIFY(desktop::contrastRatio(grey, background) >= 3.0);
    QVERIFY(desktop::contrastRatio(grey, background) < desktop::contrastRatio(text, background));
    if (background == 0xFFFFFF && text == 0)
        QCOMPARE(grey, 0x808080u);
}

// 5445 x 3405 twips, whatever hidden controls lie below.
void TestLooks::aboutBoxKeepsItsClientSize()
{
    Form* sobre = showWindow(QStringLiteral("sobre"), 0);
    QCOMPARE(sobre->client()->size(), QSize(363, 227));
    QCOMPARE(sobre->size(), QSize(363, 227)); // no menu bar
}

// Enter on a fresh main menu opens exercise 1 rather than ending the program.
void TestLooks::menuStartsOnTheFirstExercise()
{
    Form* menu = showWindow(QStringLiteral("alap"), 0);
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(menu->focusWidget(), menu->control(QStringLiteral("AniButton1")));
    QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
    settle();
    QVERIFY(window(QStringLiteral("tevu1")));
    QVERIFY(window(QStringLiteral("hatter")));
}

void TestLooks::messageBoxesFitTheirTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong answer") << QString() << QStringLiteral("Sorry, it's wrong. Try again.");
    QTest::newRow("short text") << QString() << QStringLiteral("t");
    QTest::newRow("about") << QStringLiteral("About Vimbo!") << QStringLiteral("x");
    QTest::newRow("long title") << QString(80, u'W') << QStringLiteral("x"); // as wide as the screen
}

void TestLooks::messageBoxesFitTheirTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    startProgram();
    const QString shown = title.isNull() ? common::apptitle : title;
    QVERIFY(common::titleWidth(shown) > QFontMetrics(QApplication::font()).horizontalAdvance(shown));
    int width = 0;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            box->done(0);
        }
    });
    m_watch.disarm(); // this box is closed here, once measured
    common::message(QMessageBox::Critical, text, title);
    const int wanted = qMin(common::titleWidth(shown), QApplication::primaryScreen()->availableGeometry().width());
    QVERIFY2(width >= wanted, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(wanted)));
}

void TestLooks::tevu2ButtonsAreWhite_data()
{
    QTest::addColumn<int>("selector");
    QTest::newRow("exercise 2") << 2;
    QTest::newRow("exercise 4") << 4;
}

// Every button but Plus and Char has the window colour, white, as drawn, before and after Start.
void TestLooks::tevu2ButtonsAreWhite()
{
    QFETCH(int, selector);
    Form* form = showWindow(QStringLiteral("tevu2"), selector);
    for (int round = 0; round < 2; ++round) {
        for (QPushButton* button : form->client()->findChildren<QPushButton*>()) {
            if (button->isHidden())
                continue;
            const bool white =
                button->objectName() != QLatin1String("Plus") && button->objectName() != QLatin1String("Command9");
            const QImage image = button->grab().toImage();
            const quint32 face = image.pixel(4, image.height() / 2) & 0xFFFFFF;
            QVERIFY2((face == 0xFFFFFF) == white,
                     qPrintable(QStringLiteral("%1 face %2").arg(button->objectName()).arg(face, 6, 16)));
        }
        click(form->control(QStringLiteral("Command1")));
    }
}

// Exercise 6's ", más családoknál hideg" wraps in its box: only its first line shows.
void TestLooks::cutSecondLineNotShown()
{
    Form* form = showWindow(QStringLiteral("tevu6"), 0);
    auto* piece = form->control<TextBox>("Text1", 27);
    QCOMPARE(piece->text(), QStringLiteral(", más családoknál hideg"));
    QVERIFY(piece->document()->size().height() > piece->viewport()->height()); // it does wrap
    const QImage image = piece->grab().toImage();
    const QRgb background = piece->palette().color(QPalette::Disabled, QPalette::Base).rgb();
    const int lineBottom = 1 + int(piece->document()->documentMargin()) + piece->fontMetrics().height();
    for (int y = lineBottom + 1; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) // inside the border
            QVERIFY2(image.pixel(x, y) == background, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
    QVERIFY(inkOf(piece).rowsInked > 5); // the first line shows
}

QTEST_MAIN(TestLooks)
#include "tst_looks.moc"
