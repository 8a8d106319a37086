// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex1/tevu1.h"

#include "common/feedback.h"
#include "common/hungariankey.h"

#include <QPushButton>

namespace {

constexpr FontSpec buttonFont{"MS Sans Serif", 9.75, true};
const QByteArray keyPanelText = common::keyPanelText(2).toUtf8();

const FrameSpec frame{
    .name = "tevu1",
    .size = {9210, 5880},
    .background = 0x00E0EEEE,
    .titleSuffix = ": 1.",
    .topmostAtLoad = false,
    .help = frameButton("Command4", twips(1200, 0, 1095, 495), "&Help"),
    .exit = frameButton("Command3", twips(3360, 0, 1095, 495), "&Exit"),
    .goToLabel = {.name = "Label4",
                  .rect = twips(4440, 120, 2055, 375),
                  .text = "Go to exercise:",
                  .font = {"Arial", 12, true},
                  .flags = Transparent | AlignCenter},
    .charButton = frameButton("Command11", twips(120, 4920, 735, 495), "&Char"),
    .keyPanel = {.name = "Label6",
                 .rect = twips(120, 5400, 8895, 375),
                 .text = keyPanelText.constData(),
                 .font = {"MS Sans Serif", 12, true},
                 .fore = 0x00000040,
                 .back = 0x00FFFFFF,
                 .flags = Hidden | Border | AlignCenter},
    .goToNames = {"Command10", "Command5", "Command6", "Command7", "Command8", "Command9"},
    .ownExercise = 1,
    .helpFirstParagraph = "Click the \"Start\" button and put your solution in the first (in any) text field. Then "
                          "press the \"Enter\" key. Go on.",
};

constexpr ControlRow rows[] = {
    {.name = "Command1", .kind = Kind::Button, .rect = twips(0, 0, 1215, 495), .text = "&Start", .font = buttonFont},
    {.name = "Command12",
     .kind = Kind::Button,
     .rect = twips(2280, 0, 1095, 495),
     .text = "Sol&ution",
     .font = buttonFont},
    {.name = "Label5",
     .kind = Kind::Label,
     .rect = twips(3360, 720, 1575, 735),
     .text = "Kivel? Mivel?",
     .font = {"MS Sans Serif", 13.5, true},
     .back = 0x0090C0EE,
     .flags = Border | AlignCenter},
    {.name = "Label2",
     .kind = Kind::Label,
     .rect = twips(120, 840, 4095, 495),
     .text = "1.  Put in the right endings:",
     .font = {"Arial", 12, true},
     .flags = Transparent},
    {.name = "Label1",
     .kind = Kind::Label,
     .rect = twips(5160, 840, 1575, 495),
     .text = "  -val, -vel",
     .font = {"MS Sans Serif", 13.5, true},
     .fore = 0x00000000,
     .back = 0x0090C0EE,
     .flags = Border},
    {.name = "Text5",
     .kind = Kind::TextBox,
     .rect = twips(240, 1560, 8775, 2415),
     .font = {"MS Sans Serif", 12},
     .flags = Locked | MultiLine | VScroll | Border},
    {.name = "Text1",
     .kind = Kind::TextBox,
     .rect = twips(2400, 4080, 2775, 450),
     .font = {"Arial", 14.25, true},
     .flags = MultiLine | AlignRight | Border},
    {.name = "Text2",
     .kind = Kind::TextBox,
     .rect = twips(5160, 4080, 975, 435),
     .font = {"Arial", 13.5, true},
     .back = 0x0090C0EE,
     .flags = Border},
    {.name = "Command2",
     .kind = Kind::Button,
     .rect = twips(3960, 4680, 1215, 495),
     .text = "&Next",
     .font = buttonFont,
     .flags = Disabled},
};

common::RandomSource& nextRandomSource()
{
    static common::RandomSource source;
    return source;
}

} // namespace

void Tevu1::setRandomSource(common::RandomSource source)
{
    nextRandomSource() = std::move(source);
}

Tevu1::Tevu1() : ExerciseWindow(frame), m_run(nextRandomSource() ? nextRandomSource() : common::clockRandom())
{
    buildControls(client(), rows);
    describe(client(), {{"Text1", "word", "The word on show; edit it where its stem changes"},
                        {"Text2", "suffix", "Type the ending of the word, then press Enter"},
                        {"Text5", "answered words", "The forms answered right in this run"}});
    box("Text1")->setKeyTable(common::hungariankey);
    box("Text2")->setKeyTable(common::suffixkey);
    setDefaultButton(button("Command2"));

    connect(button("Command1"), &QPushButton::clicked, this, &Tevu1::Command1_Click);
    connect(button("Command2"), &QPushButton::clicked, this, &Tevu1::Command2_Click);
    connect(button("Command12"), &QPushButton::clicked, this, &Tevu1::Command12_Click);
    connect(box("Text1"), &TextBox::gotFocus, this, &Tevu1::Text1_GotFocus);
}

// The run was set up with the window: both banks filled, no word on show, nothing solved.
void Tevu1::load()
{
    loadFrame();
}

QWidget* Tevu1::focusBox() const
{
    return box("Text2");
}

TextBox* Tevu1::box(const char* name) const
{
    return control<TextBox>(QString::fromLatin1(name));
}

QPushButton* Tevu1::button(const char* name) const
{
    return control<QPushButton>(QString::fromLatin1(name));
}

void Tevu1::Command1_Click()
{
    if (button("Command1")->text() == ex1::captionRestart)
        box("Text5")->setText({});
    const std::optional<QString> word = m_run.start();
    if (!word)
        return;
    showWord(*word);
    button("Command1")->setEnabled(false);
    button("Command2")->setEnabled(true);
}

void Tevu1::Command2_Click()
{
    const ex1::NextResult result = m_run.next(box("Text1")->text(), box("Text2")->text());
    switch (result.outcome) {
    case ex1::Outcome::Ignored:
        return;
    case ex1::Outcome::Wrong:
        rejectanswer();
        return;
    case ex1::Outcome::NextWord:
    case ex1::Outcome::Accomplished:
        acceptanswer(result);
        return;
    }
}

// The word box keeps the learner's edit of the word; only the ending is to be typed again.
void Tevu1::rejectanswer()
{
    common::beep();
    common::message(QMessageBox::Critical, ex1::msgWrong);
    box("Text2")->setText({});
}

void Tevu1::acceptanswer(const ex1::NextResult& result)
{
    TextBox* history = box("Text5");
    history->setText(history->text() + result.history);
    history->moveCaretToEnd();
    box("Text1")->setText({});
    box("Text2")->setText({});
    if (result.outcome == ex1::Outcome::NextWord) {
        showWord(result.word);
        return;
    }
    // The history of the run stays on show until the next Start.
    common::message(QMessageBox::Information, ex1::msgAccomplished);
    button("Command2")->setEnabled(false);
    QPushButton* start = button("Command1");
    start->setEnabled(true);
    start->setText(ex1::captionRestart);
    start->setFocus();
}

// Solution shows the expected form only while a word is on show; nothing else changes.
void Tevu1::Command12_Click()
{
    const std::optional<QString> solution = m_run.solution();
    if (!solution)
        return;
    common::message(QMessageBox::Warning, *solution);
    box("Text1")->setFocus();
}

void Tevu1::Text1_GotFocus()
{
    box("Text1")->moveCaretToEnd();
}

void Tevu1::showWord(const QString& word)
{
    box("Text1")->setText(word);
    box("Text2")->setFocus();
}
