// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls.h"
#include "app/feedback.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>

using namespace Qt::StringLiterals;

// The builder of the control rows: what a row says reaches its widget, and the window's struct
// of controls and Tab order come from the rows.
class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void accessibleTexts_data();
    void accessibleTexts();
    void fixedTextIsReadByItsText();
    void structAndTabOrder();
    void presentationFlags();
    void refusedTextBeepsThroughTheBuilder();
};

namespace {

struct Controls
{
    QPushButton* first = nullptr;
    Panel3D* panel = nullptr;
    std::array<TextBox*, 3> boxes{};
    std::array<ImageBox*, 2> pictures{};
};

// Built in this order; the Tab key goes from the button to box 1, box 0 and box 2.
const ControlRow rows[] = {
    {.name = "Panel", .kind = Kind::Panel, .rect = twips(0, 0, 3000, 3000), .bind = to<&Controls::panel>},
    {.name = "Text", .index = 0, .kind = Kind::TextBox, .tab = 3, .bind = at<&Controls::boxes>},
    {.name = "Text", .index = 1, .kind = Kind::TextBox, .tab = 2, .bind = at<&Controls::boxes>},
    {.name = "Text", .index = 2, .kind = Kind::TextBox, .parent = "Panel", .tab = 4, .bind = at<&Controls::boxes>},
    {.name = "Go", .kind = Kind::Button, .text = "&Go", .tab = 1, .bind = to<&Controls::first>},
    {.name = "PictureA", .kind = Kind::Image, .bind = at<&Controls::pictures, 1>},
    {.name = "PictureB", .kind = Kind::Image, .bind = at<&Controls::pictures, 0>},
};

// The next of `among` after `from` in the focus chain, past the parts of a box (its viewport).
QWidget* nextAmong(QWidget* from, const QList<QWidget*>& among)
{
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
        if (among.contains(w))
            return w;
    }
    return nullptr;
}

} // namespace

void TestControls::accessibleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("accessibleDescription");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("the caption, without its access key") << "  &Start "
                                                         << ""
                                                         << ""
                                                         << "Start"
                                                         << "";
    QTest::newRow("no caption: nothing, never the control's name") << ""
                                                                   << ""
                                                                   << ""
                                                                   << ""
                                                                   << "";
    QTest::newRow("the row's own name and description") << "&Start"
                                                        << "Begin"
                                                        << "Starts a run"
                                                        << "Begin"
                                                        << "Starts a run";
}

void TestControls::accessibleTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, accessibleName);
    QFETCH(QString, accessibleDescription);
    QFETCH(QString, name);
    QFETCH(QString, description);
    const QByteArray textBytes = text.toUtf8();
    const QByteArray nameBytes = accessibleName.toUtf8();
    const QByteArray descriptionBytes = accessibleDescription.toUtf8();
    QWidget client;
    ControlBuilder builder(&client);
    auto* button = builder.build<QPushButton>(
        {.name = "Command1",
         .index = 2,
         .kind = Kind::Button,
         .text = textBytes.constData(),
         .accessibleName = accessibleName.isEmpty() ? nullptr : nameBytes.constData(),
         .accessibleDescription = accessibleDescription.isEmpty() ? nullptr : descriptionBytes.constData()});
    QCOMPARE(button->objectName(), u"Command1(2)");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name).trimmed(), name);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    // A caption is not forced as a name, so that a later caption is heard.
    if (accessibleName.isEmpty()) {
        button->setText(u"&Restart"_s);
        QCOMPARE(accessible->text(QAccessible::Name), u"Restart");
    }
}

// A piece of fixed text that the keyboard reaches is read by a screen reader as the line at its
// caret, which rests at its start: a name would say the text twice. A piece that never takes the
// focus is named by the text it shows, as it changes; an answer box is not.
void TestControls::fixedTextIsReadByItsText()
{
    QWidget client;
    ControlBuilder builder(&client);
    auto* piece = builder.build<TextBox>(
        {.name = "Text2", .index = 0, .kind = Kind::TextBox, .text = "Miklósék meghív\r\n", .flags = Flag::Locked});
    auto* greyed = builder.build<TextBox>({.name = "Text1",
                                           .index = 0,
                                           .kind = Kind::TextBox,
                                           .text = "A magyar",
                                           .flags = Flag::Border | Flag::Disabled});
    auto* answer = builder.build<TextBox>({.name = "Text1", .kind = Kind::TextBox, .flags = Flag::Border});
    QVERIFY(piece->accessibleName().isEmpty());
    QCOMPARE(piece->caretPosition(), 0);
    piece->setText(u"(Mi) meghív"_s);
    QVERIFY(piece->accessibleName().isEmpty());
    QCOMPARE(piece->caretPosition(), 0);
    QCOMPARE(greyed->accessibleName(), u"A magyar");
    greyed->setText(u"A magyarok"_s);
    QCOMPARE(greyed->accessibleName(), u"A magyarok");
    answer->setText(u"Text1"_s);
    QVERIFY(answer->accessibleName().isEmpty());
}

void TestControls::structAndTabOrder()
{
    QWidget window;
    auto* client = new QWidget(&window);
    ControlBuilder builder(client);
    Controls ui;
    builder.build(rows, ui);
    builder.chainTabOrder();

    QCOMPARE(ui.first->objectName(), u"Go");
    QCOMPARE(ui.panel->objectName(), u"Panel");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ui.boxes[size_t(i)]->objectName(), QStringLiteral("Text(%1)").arg(i));
    QCOMPARE(ui.pictures[0]->objectName(), u"PictureB");
    QCOMPARE(ui.pictures[1]->objectName(), u"PictureA");
    QCOMPARE(ui.boxes[2]->parentWidget(), ui.panel);
    QCOMPARE(ui.boxes[0]->parentWidget(), client);

    const QList<QWidget*> focusable{ui.first, ui.boxes[0], ui.boxes[1], ui.boxes[2]};
    QCOMPARE(nextAmong(ui.first, focusable), ui.boxes[1]);
    QCOMPARE(nextAmong(ui.boxes[1], focusable), ui.boxes[0]);
    QCOMPARE(nextAmong(ui.boxes[0], focusable), ui.boxes[2]);
}

void TestControls::presentationFlags()
{
    QWidget client;
    ControlBuilder builder(&client);
    auto* back =
        builder.build<QPushButton>({.name = "Back", .kind = Kind::Button, .flags = Flag::Disabled | Flag::SystemFace});
    auto* front =
        builder.build<QPushButton>({.name = "Front", .kind = Kind::Button, .flags = Flag::Lowered | Flag::NoTabStop});
    auto* label = builder.build<QLabel>({.name = "Keys",
                                         .text = "a b",
                                         .flags = Flag::Hidden | Flag::AlignCenter | Flag::Middle | Flag::OneLine,
                                         .accessibleName = "Keys"});
    QVERIFY(!back->isEnabled());
    // The face is the window colour of an enabled box, also on a button that starts disabled.
    QCOMPARE(back->palette().color(QPalette::Disabled, QPalette::Button),
             back->palette().color(QPalette::Active, QPalette::Base));
    QCOMPARE(client.children().first(), front); // stacked under the others
    QCOMPARE(front->focusPolicy(), Qt::ClickFocus);
    QVERIFY(label->isHidden());
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(!label->wordWrap());
}

// A full box reports the letter it refuses and stays silent itself; the builder's boxes beep.
void TestControls::refusedTextBeepsThroughTheBuilder()
{
    int beeps = 0;
    common::setBeepListener([&beeps] { ++beeps; });
    QWidget client;
    ControlBuilder builder(&client);
    TextBox bare;
    TextBox* built = builder.build<TextBox>({.name = "Text1", .kind = Kind::TextBox, .flags = Flag::Border});
    for (TextBox* box : {&bare, built}) {
        box->setText(QString(TextBox::capacity, u'a')); // text the program sets is not cut
        QSignalSpy refused(box, &TextBox::overflowed);
        QTest::keyClick(box, Qt::Key_B);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(box->text().size(), TextBox::capacity);
    }
    common::setBeepListener({});
    QCOMPARE(beeps, 1);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
