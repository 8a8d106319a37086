// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex1/tevu1.h"

#include "app/feedback.h"
#include "common/hungariankey.h"
#include "common/values.h"
#include "speech/spoken.h"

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
                  .flags = Flag::Transparent | Flag::AlignCenter},
    .charButton = frameButton("Command11", twips(120, 4920, 735, 495), "&Char"),
    .keyPanel = {.name = "Label6",
                 .rect = twips(120, 5400, 8895, 375),
                 .text = keyPanelText.constData(),
                 .font = {"MS Sans Serif", 12, true},
                 .fore = 0x00000040,
                 .back = 0x00FFFFFF,
                 .flags = Flag::Hidden | Flag::Border | Flag::AlignCenter},
    .goToNames = {"Command10", "Command5", "Command6", "Command7", "Command8", "Command9"},
    .ownExercise = 1,
    .exitEndsProgram = true,
    .helpFirstParagraph = "Click the \"Start\" button and put your solution in the first (in any) text field. Then "
                          "press the \"Enter\" key. Go on.",
};

constexpr ControlRow rows[] = {
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(0, 0, 1215, 495),
     .text = "&Start",
     .font = buttonFont,
     .bind = to<&Tevu1Controls::start>},
    {.name = "Command12",
     .kind = Kind::Button,
     .rect = twips(2280, 0, 1095, 495),
     .text = "Sol&ution",
     .font = buttonFont,
     .bind = to<&Tevu1Controls::solution>},
    {.name = "Label5",
     .kind = Kind::Label,
     .rect = twips(3360, 720, 1575, 735),
     .text = "Kivel? Mivel?",
     .font = {"MS Sans Serif", 13.5, true},
     .back = 0x0090C0EE,
     .flags = Flag::Border | Flag::AlignCenter},
    {.name = "Label2",
     .kind = Kind::Label,
     .rect = twips(120, 840, 4095, 495),
     .text = "1.  Put in the right endings:",
     .font = {"Arial", 12, true},
     .flags = Flag::Transparent},
    {.name = "Label1",
     .kind = Kind::Label,
     .rect = twips(5160, 840, 1575, 495),
     .text = "  -val, -vel",
     .font = {"MS Sans Serif", 13.5, true},
     .fore = 0x00000000,
     .back = 0x0090C0EE,
     .flags = Flag::Border},
    {.name = "Text5",
     .kind = Kind::TextBox,
     .rect = twips(240, 1560, 8775, 2415),
     .font = {"MS Sans Serif", 12},
     .flags = Flag::Locked | Flag::MultiLine | Flag::VScroll | Flag::Border,
     .accessibleName = "answered words",
     .accessibleDescription = "The forms answered right in this run",
     .bind = to<&Tevu1Controls::history>},
    {.name = "Text1",
     .kind = Kind::TextBox,
     .rect = twips(2400, 4080, 2775, 450),
     .font = {"Arial", 14.25, true},
     .flags = Flag::MultiLine | Flag::AlignRight | Flag::Border,
     .accessibleName = "word",
     .accessibleDescription = "The word on show; edit it where its stem changes",
     .bind = to<&Tevu1Controls::word>},
    {.name = "Text2",
     .kind = Kind::TextBox,
     .rect = twips(5160, 4080, 975, 435),
     .font = {"Arial", 13.5, true},
     .back = 0x0090C0EE,
     .flags = Flag::Border,
     .accessibleName = "suffix",
     .accessibleDescription = "Type the ending of the word, then press Enter",
     .bind = to<&Tevu1Controls::suffix>},
    {.name = "Command2",
     .kind = Kind::Button,
     .rect = twips(3960, 4680, 1215, 495),
     .text = "&Next",
     .font = buttonFont,
     .flags = Flag::Disabled,
     .bind = to<&Tevu1Controls::next>},
};

} // namespace

Tevu1::Tevu1() : ExerciseWindow(frame), m_run(common::randomSource())
{
    builder().build(rows, ui);
    ui.word->setKeyTable(common::hungariankey);
    ui.suffix->setKeyTable(common::suffixkey);
    setDefaultButton(ui.next);

    connect(ui.start, &QPushButton::clicked, this, &Tevu1::Command1_Click);
    connect(ui.next, &QPushButton::clicked, this, &Tevu1::Command2_Click);
    connect(ui.solution, &QPushButton::clicked, this, &Tevu1::Command12_Click);
    connect(ui.word, &TextBox::gotFocus, this, &Tevu1::Text1_GotFocus);
}

// The run was set up with the window: both banks filled, no word on show, nothing solved.
void Tevu1::load()
{
    loadFrame();
}

QWidget* Tevu1::focusBox() const
{
    return ui.suffix;
}

QString Tevu1::spokenItem() const
{
    return m_run.currentWord();
}

void Tevu1::Command1_Click()
{
    // A Restart clears the history of the run before.
    if (m_run.isRestart())
        ui.history->setText({});
    const std::optional<QString> word = m_run.start();
    if (!word)
        return;
    showWord(*word, false);
    readAloud(*word);
    ui.start->setEnabled(false);
    ui.next->setEnabled(true);
}

void Tevu1::Command2_Click()
{
    const ex1::NextResult result = m_run.next(ui.word->text(), ui.suffix->text());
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
    ui.suffix->setText({});
}

void Tevu1::acceptanswer(const ex1::NextResult& result)
{
    ui.history->appendText(result.history);
    ui.history->moveCaretToEnd();
    ui.word->setText({});
    ui.suffix->setText({});
    if (result.outcome == ex1::Outcome::NextWord) {
        showWord(result.word, true);
        readAloud(speech::utterance({result.accepted, result.word}));
        return;
    }
    readAloud(result.accepted);
    // The history of the run stays on show until the next Start.
    endRun(QMessageBox::Information, ex1::msgAccomplished, ui.start, ex1::captionRestart, ui.next);
}

// Solution shows the expected form only while a word is on show; nothing else changes.
void Tevu1::Command12_Click()
{
    const std::optional<QString> solution = m_run.solution();
    if (!solution)
        return;
    readAloud(m_run.currentAnswer());
    common::message(QMessageBox::Warning, *solution);
    ui.word->setFocus();
}

void Tevu1::Text1_GotFocus()
{
    ui.word->moveCaretToEnd();
}

// The learner types at the suffix box, so it is described by the word on show: a screen reader
// says it as the box takes the focus, or as it changes while the box has it.
void Tevu1::showWord(const QString& word, bool afterRight)
{
    ui.word->setText(word);
    ui.suffix->setAccessibleDescription(word);
    ui.suffix->setFocus();
    // The focus stays where it is after a right answer: the learner hears of both.
    if (afterRight)
        announce(common::afterRightAnswer(word));
}
