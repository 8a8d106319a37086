// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex234/tevu2.h"

#include "app/feedback.h"
#include "common/hungariankey.h"
#include "common/tidyup.h"
#include "common/values.h"
#include "exercises/ex234/persons.h"
#include "exercises/ex234/tevu2pictures.h"
#include "speech/spoken.h"
#include "widgets/colours.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>

namespace {

constexpr FontSpec buttonFont{"MS Sans Serif", 9.75, true};
constexpr FontSpec labelFont{"MS Sans Serif", 12, true};
constexpr FontSpec serifFont{"MS Serif", 12, true};
constexpr FontSpec lineFont{"Arial", 13.5, true};
constexpr quint32 background = 0x00808000;
constexpr quint32 white = 0x00FFFFFF;
constexpr quint32 black = 0x00000000;
const QByteArray keyPanelText = common::keyPanelText(1).toUtf8();

const FrameSpec frame{
    .name = "tevu2",
    .size = {9225, 5880},
    .background = background,
    .titleSuffix = "", // the exercise on show decides it
    .topmostAtLoad = true,
    .help = frameButton("Command4", twips(1200, 0, 1095, 495), "&Help", 8, Flag::SystemFace),
    .exit = frameButton("Command3", twips(3480, 0, 1095, 495), "&Exit", 9, Flag::SystemFace),
    .goToLabel = {.name = "Label4",
                  .rect = twips(4560, 120, 1815, 375),
                  .text = "Go to exercise:",
                  .font = {"Arial", 12, true},
                  .fore = white,
                  .flags = Flag::Transparent | Flag::AlignCenter},
    .charButton = frameButton("Command9", twips(120, 5400, 855, 495), "&Char", 16),
    .keyPanel = {.name = "Label5",
                 .rect = twips(960, 5520, 8175, 375),
                 .text = keyPanelText.constData(),
                 .font = serifFont,
                 .fore = black,
                 .back = white,
                 .flags = Flag::Hidden | Flag::Border | Flag::AlignCenter},
    .goToNames = {"Command5", "Command6", "Command7", "Command10", "Command11", "Command12"},
    .goToTab = 10,
    .goToFlags = Flag::SystemFace,
    .ownExercise = 0, // the window disables the button of the exercise on show itself
    .switchesBetween = exercises({2, 3, 4}),
    .helpFirstParagraph =
        "Click the \"Start\" button and put your solution in the blank field. Then press the \"Enter\" key. Go on.",
};

constexpr ControlRow image(int index)
{
    return {.name = "Image1",
            .index = index,
            .kind = Kind::Image,
            .rect = twips(1080, 4560, 630, 645),
            .flags = Flag::Hidden | Flag::Border,
            .bind = at<&Tevu2Controls::images>};
}

// The Tab order: Start, the answer boxes, Next, Solution and Plus; the history; the frame's
// buttons. Every button but Plus and Char has the face of a box.
const ControlRow rows[] = {
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(0, 0, 1215, 495),
     .text = "&Start",
     .font = buttonFont,
     .flags = Flag::SystemFace,
     .tab = 1,
     .bind = to<&Tevu2Controls::start>},
    {.name = "Command8",
     .kind = Kind::Button,
     .rect = twips(2280, 0, 1215, 495),
     .text = "So&lution",
     .font = buttonFont,
     .flags = Flag::SystemFace,
     .tab = 5,
     .bind = to<&Tevu2Controls::solution>},
    {.name = "Label2",
     .rect = twips(240, 600, 6615, 375),
     .font = {"Arial", 12, true},
     .fore = white,
     .flags = Flag::Transparent,
     .bind = to<&Tevu2Controls::instruction>},
    {.name = "Text4",
     .kind = Kind::TextBox,
     .rect = twips(240, 960, 8775, 2175),
     .font = serifFont,
     .back = 0x00C0FFC0,
     .flags = Flag::MultiLine | Flag::VScroll | Flag::AlignCenter | Flag::Border,
     .tab = 7,
     .accessibleName = "answered items",
     .accessibleDescription = "The answers given right in this run",
     .bind = to<&Tevu2Controls::history>},
    {.name = "Label7",
     .rect = twips(120, 3360, 1695, 375),
     .font = labelFont,
     .fore = white,
     .flags = Flag::Transparent | Flag::AlignCenter,
     .bind = to<&Tevu2Controls::label7>},
    {.name = "Label3",
     .rect = twips(1800, 3360, 6135, 375),
     .font = serifFont,
     .fore = white,
     .flags = Flag::Transparent,
     .bind = to<&Tevu2Controls::label3>},
    {.name = "Label6",
     .rect = twips(6960, 3360, 2175, 375),
     .font = labelFont,
     .fore = white,
     .flags = Flag::Transparent | Flag::AlignCenter,
     .bind = to<&Tevu2Controls::label6>},
    {.name = "Text1",
     .kind = Kind::TextBox,
     .rect = twips(240, 3960, 8895, 405),
     .font = serifFont,
     .fore = black,
     .back = white,
     .flags = Flag::MultiLine | Flag::AlignCenter | Flag::Border,
     .tab = 2,
     .accessibleName = "answer box",
     .accessibleDescription = "Type your answer sentence, then press Enter",
     .bind = to<&Tevu2Controls::sentence>},
    // The line of exercise 3 reads as one sentence: the beginning right-aligned against the red
    // verb box, the ending left-aligned after it.
    {.name = "Text3",
     .kind = Kind::TextBox,
     .rect = twips(600, 3960, 3615, 435),
     .font = lineFont,
     .fore = black,
     .back = white,
     .flags = Flag::Hidden | Flag::MultiLine | Flag::Locked | Flag::AlignRight | Flag::NoTabStop,
     .accessibleName = "question, first part",
     .bind = to<&Tevu2Controls::questionStart>},
    {.name = "Text2",
     .kind = Kind::TextBox,
     .rect = twips(4200, 3960, 1815, 435),
     .font = lineFont,
     .fore = white,
     .back = 0x000000FF,
     .flags = Flag::Hidden | Flag::MultiLine | Flag::AlignCenter | Flag::Border,
     .tab = 3,
     .accessibleName = "verb",
     .accessibleDescription = "Put the verb into the right form, then press Enter",
     .bind = to<&Tevu2Controls::verb>},
    {.name = "Text5",
     .kind = Kind::TextBox,
     .rect = twips(6000, 3960, 2655, 435),
     .font = lineFont,
     .fore = black,
     .back = white,
     .flags = Flag::Hidden | Flag::MultiLine | Flag::Locked | Flag::NoTabStop,
     .accessibleName = "question, last part",
     .bind = to<&Tevu2Controls::questionEnd>},
    {.name = "Command2",
     .kind = Kind::Button,
     .rect = twips(4080, 4440, 1215, 495),
     .text = "&Next",
     .font = buttonFont,
     .flags = Flag::Disabled | Flag::SystemFace,
     .tab = 4,
     .bind = to<&Tevu2Controls::next>},
    image(0),
    image(1),
    image(2),
    image(3),
    image(4),
    image(5),
    {.name = "Label1",
     .rect = twips(3120, 4920, 5055, 615),
     .text = "If you want to practise with an extended variant of the selected exercise, click the \"Plus\" button.",
     .font = buttonFont,
     .fore = 0x00C0FFFF,
     .back = 0x00400000,
     .flags = Flag::Border | Flag::AlignCenter,
     .bind = to<&Tevu2Controls::plusNote>},
    {.name = "Plus",
     .kind = Kind::Button,
     .rect = twips(8160, 4920, 975, 495),
     .text = "&Plus",
     .font = buttonFont,
     .tab = 6,
     .accessibleName = "Plus",
     .accessibleDescription = "Practise with the extended variant of the exercise",
     .bind = to<&Tevu2Controls::plus>},
};

} // namespace

Tevu2::Tevu2() : ExerciseWindow(frame), m_run(common::randomSource(), common::selector)
{
    builder().build(rows, ui);
    builder().chainTabOrder();
    new tevu2pictures::BackgroundPainter(client(), vbColor(background));
    for (size_t i = 0; i < ui.images.size(); ++i) {
        ui.images[i]->setPicture(tevu2pictures::personPicture(int(i)));
        ui.images[i]->setAccessibleName(ex234::personName(int(i)));
    }
    setDefaultButton(ui.next);

    for (TextBox* answer : {ui.sentence, ui.verb}) {
        answer->setKeyTable(common::hungariankey);
        connect(answer, &TextBox::gotFocus, answer, &TextBox::moveCaretToEnd);
    }
    // The newest line of the history stays in view.
    connect(ui.history, &TextBox::changed, ui.history, [history = ui.history] {
        history->moveCaretToEnd();
        history->ensureCursorVisible();
    });

    connect(ui.start, &QPushButton::clicked, this, &Tevu2::Command1_Click);
    connect(ui.next, &QPushButton::clicked, this, &Tevu2::Command2_Click);
    connect(ui.solution, &QPushButton::clicked, this, &Tevu2::Command8_Click);
    connect(ui.plus, &QPushButton::clicked, this, &Tevu2::Plus_Click);
    for (int exercise = 1; exercise <= 6; ++exercise) {
        if (frame.switchesBetween.has(exercise))
            connect(goToButton(exercise), &QPushButton::clicked, this, [this, exercise] { switchExercise(exercise); });
    }
}

void Tevu2::load()
{
    loadFrame();
    const int selector = m_run.selector();
    ui.instruction->setText(ex234::openingInstruction(selector));
    // Start is where the keyboard is as an exercise begins; a screen reader says which one.
    ui.start->setAccessibleDescription(ui.instruction->text());
    setWindowTitle(common::apptitle + ex234::titleSuffix(selector));
    showExerciseBoxes(selector == 3);
    goToButton(selector)->setEnabled(false);
}

QWidget* Tevu2::focusBox() const
{
    return answerBox();
}

std::optional<short> Tevu2::selectorLeft() const
{
    return short(m_run.selector());
}

// The box the answer of the exercise on show is typed into.
TextBox* Tevu2::answerBox() const
{
    return m_run.selector() == 3 ? ui.verb : ui.sentence;
}

// Exercise 3 shows its line of three boxes, exercises 2 and 4 the sentence box.
void Tevu2::showExerciseBoxes(bool exercise3)
{
    for (TextBox* box : {ui.verb, ui.questionStart, ui.questionEnd})
        box->setVisible(exercise3);
    ui.sentence->setVisible(!exercise3);
}

void Tevu2::szemcsere()
{
    for (size_t i = 1; i < ui.images.size(); ++i)
        ui.images[i]->hide();
}

void Tevu2::kepek()
{
    for (ImageBox* picture : ui.images)
        picture->hide();
}

void Tevu2::Enabl()
{
    for (int exercise = 1; exercise <= 6; ++exercise)
        goToButton(exercise)->setEnabled(true);
}

void Tevu2::showItem(const ex234::Tevu2Display& display, bool afterRight)
{
    const auto put = [](QWidget* widget, const std::optional<QString>& text) {
        if (!text)
            return;
        if (auto* textBox = qobject_cast<TextBox*>(widget))
            textBox->setText(*text);
        else if (auto* caption = qobject_cast<QLabel*>(widget))
            caption->setText(*text);
    };
    put(ui.sentence, display.sentence);
    put(ui.verb, display.verb);
    put(ui.questionStart, display.questionStart);
    put(ui.questionEnd, display.questionEnd);
    put(ui.label3, display.label3);
    put(ui.label6, display.label6);
    put(ui.label7, display.label7);
    // szemely: the person of the exercise-3 item on show.
    if (display.picture >= 1 && display.picture <= 5) {
        szemcsere();
        ui.images[size_t(display.picture)]->show();
    }
    describeSentenceBox();
    describeVerbBox();
    if (afterRight)
        announce(common::afterRightAnswer(m_run.selector() == 3 ? ui.verb->accessibleDescription()
                                                                : ui.sentence->accessibleDescription()));
}

// A screen reader gives the item on show along with the answer box: it says it as the box takes
// the focus, or as it changes while the box has it.
void Tevu2::describeSentenceBox()
{
    const QString question = QStringList{ui.label7->text(), ui.label3->text(), ui.label6->text()}
                                 .filter(QRegularExpression(QStringLiteral("\\S")))
                                 .join(u' ');
    ui.sentence->setAccessibleDescription(question.isEmpty() ? QStringLiteral("Type your answer sentence") : question);
}

// A screen reader gives the verb box with the question around it and the person on show.
void Tevu2::describeVerbBox()
{
    QString description = QStringLiteral("Put the verb into the right form, then press Enter");
    const QString start = ui.questionStart->text().simplified();
    const QString end = ui.questionEnd->text().simplified();
    if (!start.isEmpty() || !end.isEmpty())
        description = QStringList{start, QStringLiteral("…"), end}.join(u' ').trimmed();
    for (size_t i = 0; i < ui.images.size(); ++i) {
        if (!ui.images[i]->isHidden())
            description += QStringLiteral("; the person: ") + ex234::personName(int(i));
    }
    ui.verb->setAccessibleDescription(description);
}

// The answer box of an item just shown takes the focus with the caret at the end of its text.
// Text1 gets the focus afresh by way of "&6", so that its GotFocus step runs.
void Tevu2::focusAnswer()
{
    TextBox* answer = answerBox();
    if (m_run.selector() != 3)
        goToButton(6)->setFocus();
    answer->setFocus();
    answer->moveCaretToEnd();
}

void Tevu2::addHistory(const QString& lines)
{
    ui.history->appendText(lines);
}

QString Tevu2::spokenItem() const
{
    return m_run.spokenItem();
}

// Start and Restart.
void Tevu2::Command1_Click()
{
    ui.next->setEnabled(true);
    setDefaultButton(ui.next);
    const ex234::StartResult started = m_run.start();
    if (started.clearHistory)
        ui.history->setText(QString());
    if (started.offerPlus)
        ui.plus->show();
    if (started.showPlusNote) {
        ui.plusNote->show();
        showExerciseBoxes(true);
    }
    // The answer box takes the focus before it shows the item: a screen reader that hears of its
    // text and caret first takes it as focused already, and never says it.
    focusAnswer();
    showItem(m_run.display());
    readAloud(m_run.spokenItem());
    ui.start->setEnabled(false);
}

void Tevu2::Command2_Click()
{
    // A message box of the check runs its own event loop; a click that comes through it is not
    // a second check.
    if (m_checking || !m_run.nextEnabled())
        return;
    const QScopedValueRollback checking(m_checking, true);

    ex234::NextResult result;
    if (m_run.selector() == 3) {
        result = m_run.next(ui.verb->text());
    } else {
        // The tidy-up shows the learner each correction in the box before its warning.
        TextBox* answer = ui.sentence;
        answer->setText(common::squeezespaces(answer->text()));
        const common::TidyResult stop = common::fullstopcheck(answer->text());
        if (stop.warn)
            common::message(QMessageBox::Warning, common::msgfullstop);
        answer->setText(stop.text);
        const common::TidyResult capital = common::capitalcheck(answer->text());
        answer->setText(capital.text);
        if (capital.warn) {
            common::beep();
            common::message(QMessageBox::Warning, common::msgcapital);
        }
        result = m_run.next(answer->text());
    }

    if (result.outcome == ex234::NextOutcome::Wrong)
        wronganswer();
    else if (result.outcome != ex234::NextOutcome::Ignored)
        rightanswer(result);
}

void Tevu2::rightanswer(const ex234::NextResult& result)
{
    addHistory(result.history);
    // The sentence accepted, then the next item, if there is one.
    readAloud(speech::utterance({result.accepted, m_run.spokenItem()}));
    switch (result.outcome) {
    case ex234::NextOutcome::NextItem:
        showItem(m_run.display(), true);
        focusAnswer();
        break;
    case ex234::NextOutcome::Accomplished:
        accomplished();
        break;
    case ex234::NextOutcome::Ended:
        vege();
        break;
    default:
        break;
    }
}

void Tevu2::wronganswer()
{
    common::beep();
    common::message(QMessageBox::Warning, common::msgwrong);
    if (m_run.selector() == 3)
        ui.verb->setFocus();
}

// The completion step of the draw: the last item stays on show, but for the labels that the
// right answer to it changes.
void Tevu2::accomplished()
{
    endRun(QMessageBox::Warning, ex234::msgAccomplished, ui.start, m_run.startCaption(), ui.next);
    showItem(m_run.display());
}

// The end of a run of exercise 3, or a right answer while no run is set up: Next stops being
// the default button, and the line and the pictures are emptied.
void Tevu2::vege()
{
    common::beep();
    setDefaultButton(nullptr);
    ui.next->setEnabled(false);
    common::message(QMessageBox::Critical, ex234::msgEnded);
    ui.start->setEnabled(true);
    ui.start->setText(m_run.startCaption());
    for (TextBox* box : {ui.sentence, ui.verb, ui.questionStart, ui.questionEnd})
        box->setText(QString());
    ui.label3->setText(QString());
    kepek();
    describeVerbBox();
    ui.start->setFocus();
}

void Tevu2::Command8_Click()
{
    const std::optional<QString> text = m_run.solution();
    if (!text)
        return;
    readAloud(text->mid(common::solutionPrefix.size()));
    common::message(QMessageBox::Information, *text);
    answerBox()->setFocus();
}

// The next Start runs the Plus variant. Start's caption, the instruction, Next's state and the
// banks stay as they are.
void Tevu2::Plus_Click()
{
    m_run.plus();
    ui.history->setText(QString());
    ui.sentence->setText(QString());
    kepek();
    ui.start->setEnabled(true);
    ui.start->setFocus();
    for (TextBox* box : {ui.verb, ui.questionStart, ui.questionEnd})
        box->setText(QString());
    ui.plusNote->hide();
    for (QLabel* label : {ui.label3, ui.label6, ui.label7})
        label->setText(QString());
    ui.plus->hide();
    describeSentenceBox();
    describeVerbBox();
}

// The note on Plus, Start's caption, the sentence box's text, Next's state and the banks stay
// as they are.
void Tevu2::switchExercise(int exercise)
{
    if (exercise == m_run.selector())
        return;
    m_run.switchTo(exercise);
    ui.plus->show();
    ui.instruction->setText(ex234::switchInstruction(exercise));
    ui.start->setAccessibleDescription(ui.instruction->text());
    setWindowTitle(common::apptitle + ex234::titleSuffix(exercise));
    Enabl();
    goToButton(exercise)->setEnabled(false);
    if (exercise == 3) {
        // The line of exercise 3 keeps what it holds, and so do the pictures.
        for (QLabel* label : {ui.label6, ui.label7, ui.label3})
            label->setText(QString());
    } else {
        szemcsere();
        for (QLabel* label : {ui.label3, ui.label6, ui.label7}) {
            label->show();
            label->setText(QString());
        }
        ui.label7->setVisible(exercise == 4);
    }
    showExerciseBoxes(exercise == 3);
    describeSentenceBox();
    describeVerbBox();
    ui.history->setText(QString());
    ui.start->setEnabled(true);
    ui.start->setFocus();
}
