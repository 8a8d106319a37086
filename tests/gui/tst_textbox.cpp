// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/caption.h"
#include "widgets/caretrest.h"
#include "widgets/textbox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleHints>
#include <QTest>

using namespace Qt::StringLiterals;

// The text box of widgets/: appending to what it holds, the rest of an idle caret, and the frames
// that it and the caption draw themselves.
class TestTextBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxFrameAsTheStyleDrawsIt_data();
    void boxFrameAsTheStyleDrawsIt();
    void fillBeforeAndAfterShown();
    void appendText_data();
    void appendText();
    void appendKeepsTheEndInView();
    void caretRestsAndWakes_data();
    void caretRestsAndWakes();
};

void TestTextBox::initTestCase()
{
    // The program's own style, whose frames the boxes draw themselves.
    QApplication::setStyle(QStyleFactory::create(u"Windows"_s));
}

void TestTextBox::boxFrameAsTheStyleDrawsIt_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("back");
    QTest::newRow("a gap") << u"box"_s << QSize(41, 28) << true << QColor(0xFF, 0xC0, 0xBB);
    QTest::newRow("a disabled gap") << u"box"_s << QSize(33, 28) << false << QColor(0xFF, 0xC0, 0xBB);
    QTest::newRow("a wide history") << u"box"_s << QSize(513, 197) << true << QColor(Qt::white);
    QTest::newRow("a narrow box") << u"box"_s << QSize(12, 12) << true << QColor(Qt::white);
    QTest::newRow("a caption too small, left to the style") << u"caption"_s << QSize(5, 9) << true << QColor(Qt::white);
    QTest::newRow("a framed caption") << u"caption"_s << QSize(593, 25) << true << QColor(0x40, 0x40, 0x40);
    QTest::newRow("a disabled framed caption") << u"caption"_s << QSize(60, 20) << false << QColor(Qt::white);
}

// The box and the caption draw their one-pixel box frames in runs of pixels: the pixels of the
// frame, and one inside it, are those that the style draws around a plain text edit or label
// alike, in every state.
void TestTextBox::boxFrameAsTheStyleDrawsIt()
{
    QFETCH(QString, kind);
    QFETCH(QSize, size);
    QFETCH(bool, enabled);
    QFETCH(QColor, back);
    QWidget window;
    window.resize(700, 500);
    QFrame* own = nullptr;
    QFrame* plain = nullptr;
    if (kind == u"box") {
        own = new TextBox(&window);
        plain = new QTextEdit(&window);
        for (QFrame* frame : {own, plain})
            static_cast<QTextEdit*>(frame)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        own = new Caption(u"Hungarian letter keys"_s, &window);
        plain = new QLabel(&window);
    }
    plain->move(0, 250);
    for (QFrame* frame : {own, plain}) {
        frame->setFrameShape(QFrame::Box);
        frame->resize(size);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Window, back);
        frame->setPalette(palette);
        frame->setAutoFillBackground(kind == u"caption");
        frame->setEnabled(enabled);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage ours = own->grab().toImage();
    const QImage style = plain->grab().toImage();
    QCOMPARE(ours.size(), style.size());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool ring = x < 2 || y < 2 || x >= size.width() - 2 || y >= size.height() - 2;
            if (ring && ours.pixel(x, y) != style.pixel(x, y))
                QFAIL(qPrintable(u"the frame differs at %1, %2"_s.arg(x).arg(y)));
        }
    }
}

// A box filled as its window is built holds what one filled on the screen does: the text, the
// caret at its end, nothing for Ctrl+Z to undo (not even the box's own margin) and an unmodified
// document; once shown, both show the end of their text.
void TestTextBox::fillBeforeAndAfterShown()
{
    const QString text = u"Miklós halászlét kér,\nLaci egy levest választ,\nmert nem szeret\r\n"_s;
    QWidget window;
    window.resize(300, 200);
    auto* before = new TextBox(&window);
    auto* after = new TextBox(&window);
    QVERIFY(!before->document()->isUndoAvailable());
    after->move(0, 100);
    for (TextBox* box : {before, after})
        box->resize(120, 40);
    before->setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    after->setText(text);
    for (TextBox* box : {before, after}) {
        QCOMPARE(box->text(), after->document()->toPlainText());
        QCOMPARE(box->caretPosition(), box->document()->characterCount() - 1);
        QVERIFY(!box->document()->isUndoAvailable());
        QVERIFY(!box->document()->isModified());
    }
    QCOMPARE(before->verticalScrollBar()->value(), after->verticalScrollBar()->value());
    QVERIFY(before->verticalScrollBar()->value() > 0);
}

void TestTextBox::appendText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<bool>("breaksAnywhere");
    const QString half = QString(40, u'a');
    QTest::newRow("lines to lines") << u"Egy.\nKettő.\n"_s << u"Három.\n"_s << false;
    QTest::newRow("into an empty box") << QString() << u"Egy.\n"_s << false;
    QTest::newRow("nothing added") << u"Egy."_s << QString() << false;
    QTest::newRow("a long word added") << u"Egy.\n"_s << QString(70, u'b') << true;
    // The end of the old text and the start of the new make one word of 80 letters.
    QTest::newRow("a long word across the join") << u"x "_s + half << half << true;
    QTest::newRow("a line break between two halves") << half + u'\n' << half << false;
    // The old text's last 63 characters and one more make the first word too long.
    QTest::newRow("a word one letter short, and its letter") << u"x "_s + QString(63, u'a') << u"a"_s << true;
    QTest::newRow("separators as the history writes them") << u"kanállal; "_s << u"villával; "_s << false;
}

// What the box holds afterwards is the old text and the new, as setText would have put them;
// a word too long for a line breaks anywhere, wherever it was made; the learner cannot undo
// the program's text.
void TestTextBox::appendText()
{
    QFETCH(QString, before);
    QFETCH(QString, added);
    QFETCH(bool, breaksAnywhere);
    TextBox box;
    box.resize(200, 60);
    box.setText(before);
    box.appendText(added);
    QCOMPARE(box.text(), before + added);
    QCOMPARE(box.wordWrapMode() == QTextOption::WrapAnywhere, breaksAnywhere);
    QVERIFY(!box.document()->isUndoAvailable());
    // The next setText chooses again for the whole text.
    box.setText(u"Egy."_s);
    QCOMPARE(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// A history scrolls to its newest line as lines are added, as far as one rewritten whole, and
// each addition tells its listeners once.
void TestTextBox::appendKeepsTheEndInView()
{
    QWidget window;
    TextBox appended(&window);
    TextBox rewritten(&window);
    for (TextBox* box : {&appended, &rewritten}) {
        box->resize(200, 60);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    rewritten.move(0, 100);
    int changes = 0;
    connect(&appended, &TextBox::changed, &appended, [&] { ++changes; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 50; ++i) {
        const QString line = QStringLiteral("Line %1.\n").arg(i);
        appended.appendText(line);
        rewritten.setText(rewritten.text() + line);
        for (TextBox* box : {&appended, &rewritten}) {
            box->moveCaretToEnd();
            box->ensureCursorVisible();
        }
    }
    QCOMPARE(changes, 50);
    QCOMPARE(appended.text(), rewritten.text());
    QCOMPARE(appended.caretPosition(), int(appended.text().size()));
    QVERIFY(appended.verticalScrollBar()->value() > 0);
    QCOMPARE(appended.verticalScrollBar()->value(), rewritten.verticalScrollBar()->value());
}

void TestTextBox::caretRestsAndWakes_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("a key") << u"key"_s;
    QTest::newRow("a click") << u"click"_s;
    QTest::newRow("the focus") << u"focus"_s;
    QTest::newRow("a key to a button of the window") << u"window key"_s;
    QTest::newRow("a click on a button of the window") << u"window click"_s;
}

// A caret left alone stops blinking, for every box at once, and any input sets it blinking with
// the desktop's flash time again. The quiet spell itself is not waited for.
void TestTextBox::caretRestsAndWakes()
{
    QFETCH(QString, input);
    QWidget window;
    window.resize(300, 200);
    auto* box = new TextBox(&window);
    auto* other = new TextBox(&window);
    other->move(0, 100);
    auto* button = new QPushButton(u"OK"_s, &window);
    button->move(200, 150);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    CaretRest* rest = CaretRest::instance();
    if (input.startsWith(u"window"))
        button->setFocus(); // the input reaches no text box
    QVERIFY(rest);
    const int desktops = QGuiApplication::styleHints()->cursorFlashTime();
    QVERIFY(desktops > 0); // the offscreen platform blinks
    rest->rest();
    QVERIFY(rest->isResting());
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
    if (input == u"key")
        QTest::keyClick(box, Qt::Key_A);
    else if (input == u"click")
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
    else if (input == u"focus")
        other->setFocus();
    else if (input == u"window key") // through the window, as the window system delivers it
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    else
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    QVERIFY(!rest->isResting());
    QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), desktops);
}

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
