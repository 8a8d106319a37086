#include "exercises/ex234/tevu2.h"

#include "common/feedback.h"
#include "common/hungariankey.h"
#include "common/tidyup.h"
#include "common/values.h"
#include "exercises/ex234/persons.h"
#include "exercises/ex234/tevu2pictures.h"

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
    .help = frameButton("Command4", twips(1200, 0, 1095, 495), "&Help"),
    .exit = frameButton("Command3", twips(3480, 0, 1095, 495), "&Exit"),
    .goToLabel = {.name = "Label4",
                  .rect = twips(4560, 120, 1815, 375),
                  .text = "Go to exercise:",
                  .font = {"Arial", 12, true},
                  .fore = white,
                  .flags = Transparent | AlignCenter},
    .charButton = frameButton("Command9", twips(120, 5400, 855, 495), "&Char"),
    .keyPanel = {.name = "Label5",
                 .rect = twips(960, 5520, 8175, 375),
                 .text = keyPanelText.constData(),
                 .font = serifFont,
                 .fore = black,
                 .back = white,
                 .flags = Hidden | Border | AlignCenter},
    .goToNames = {"Command5", "Command6", "Command7", "Command10", "Command11", "Command12"},
    .ownExercise = 0, // the window disables the button of the exercise on show itself
    .helpFirstParagraph =
        "Click the \"Start\" button and put your solution in the blank field. Then press the \"Enter\" key. Go on.",
};

constexpr ControlRow image(int index)
{
    return {.name = "Image1",
            .index = index,
            .kind = Kind::Image,
            .rect = twips(1080, 4560, 630, 645),
            .flags = Hidden | Border};
}

const ControlRow rows[] = {
    {.name = "Command1", .kind = Kind::Button, .rect = twips(0, 0, 1215, 495), .text = "&Start", .font = buttonFont},
    {.name = "Command8",
     .kind = Kind::Button,
     .rect = twips(2280, 0, 1215, 495),
     .text = "So&lution",
     .font = buttonFont},
    {.name = "Label2",
     .rect = twips(240, 600, 6615, 375),
     .font = {"Arial", 12, true},
     .fore = white,
     .flags = Transparent},
    {.name = "Text4",
     .kind = Kind::TextBox,
     .rect = twips(240, 960, 8775, 2175),
     .font = serifFont,
     .back = 0x00C0FFC0,
     .flags = MultiLine | VScroll | AlignCenter | Border},
    {.name = "Label7",
     .rect = twips(120, 3360, 1695, 375),
     .font = labelFont,
     .fore = white,
     .flags = Transparent | AlignCenter},
    {.name = "Label3", .rect = twips(1800, 3360, 6135, 375), .font = serifFont, .fore = white, .flags = Transparent},
    {.name = "Label6",
     .rect = twips(6960, 3360, 2175, 375),
     .font = labelFont,
     .fore = white,
     .flags = Transparent | AlignCenter},
    {.name = "Text1",
     .kind = Kind::TextBox,
     .rect = twips(240, 3960, 8895, 405),
     .font = serifFont,
     .fore = black,
     .back = white,
     .flags = MultiLine | AlignCenter | Border},
    // The line of exercise 3 reads as one sentence: the beginning right-aligned against the red
    // verb box, the ending left-aligned after it.
    {.name = "Text3",
     .kind = Kind::TextBox,
     .rect = twips(600, 3960, 3615, 435),
     .font = lineFont,
     .fore = black,
     .back = white,
     .flags = Hidden | MultiLine | Locked | AlignRight | NoTabStop},
    {.name = "Text2",
     .kind = Kind::TextBox,
     .rect = twips(4200, 3960, 1815, 435),
     .font = lineFont,
     .fore = white,
     .back = 0x000000FF,
     .flags = Hidden | MultiLine | AlignCenter | Border},
    {.name = "Text5",
     .kind = Kind::TextBox,
     .rect = twips(6000, 3960, 2655, 435),
     .font = lineFont,
     .fore = black,
     .back = white,
     .flags = Hidden | MultiLine | Locked | NoTabStop},
    {.name = "Command2",
     .kind = Kind::Button,
     .rect = twips(4080, 4440, 1215, 495),
     .text = "&Next",
     .font = buttonFont,
     .flags = Disabled},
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
     .flags = Border | AlignCenter},
    {.name = "Plus", .kind = Kind::Button, .rect = twips(8160, 4920, 975, 495), .text = "&Plus", .font = buttonFont},
};

common::RandomSource& randomSetting()
{
    static common::RandomSource source;
    return source;
}

common::RandomSource randomSource()
{
    return randomSetting() ? randomSetting() : common::clockRandom();
}

const char* const answerBoxes[] = {"Text1", "Text2", "Text3", "Text5"};

} // namespace

Tevu2::Tevu2() : ExerciseWindow(frame), m_run(randomSource(), common::selector)
{
    buildControls(client(), rows);
    describe(client(), {{"Text1", "answer box", "Type your answer sentence, then press Enter"},
                        {"Text2", "verb", "Put the verb into the right form, then press Enter"},
                        {"Text3", "question, first part"},
                        {"Text5", "question, last part"},
                        {"Text4", "answered items", "The answers given right in this run"},
                        {"Plus", "Plus", "Practise with the extended variant of the exercise"}});
    new tevu2pictures::BackgroundPainter(client(), vbColor(background));

    m_start = control<QPushButton>(QStringLiteral("Command1"));
    m_next = control<QPushButton>(QStringLiteral("Command2"));
    m_plus = control<QPushButton>(QStringLiteral("Plus"));
    for (int i = 0; i < 6; ++i) {
        m_images[size_t(i)] = control<ImageBox>("Image1", i);
        image(i)->setPicture(tevu2pictures::personPicture(i));
        image(i)->setAccessibleName(ex234::personName(i));
    }
    setDefaultButton(m_next);

    // The buttons have the system's window colour, but for Plus and Char.
    for (QPushButton* button : client()->findChildren<QPushButton*>()) {
        if (button == m_plus || button->objectName() == QLatin1String("Command9"))
            continue;
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, palette.color(QPalette::Base));
        button->setPalette(palette);
    }

    for (const char* name : {"Text1", "Text2"}) {
        TextBox* answer = box(name);
        answer->setKeyTable(common::hungariankey);
        connect(answer, &TextBox::gotFocus, answer, &TextBox::moveCaretToEnd);
    }
    // The newest line of the history stays in view.
    TextBox* history = box("Text4");
    connect(history, &TextBox::changed, history, [history] {
        history->moveCaretToEnd();
        history->ensureCursorVisible();
    });

    connect(m_start, &QPushButton::clicked, this, &Tevu2::Command1_Click);
    connect(m_next, &QPushButton::clicked, this, &Tevu2::Command2_Click);
    connect(control<QPushButton>(QStringLiteral("Command8")), &QPushButton::clicked, this, &Tevu2::Command8_Click);
    connect(m_plus, &QPushButton::clicked, this, &Tevu2::Plus_Click);

    // Start, the answer boxes, Next, Solution and Plus; the history; the frame's buttons.
    QList<QWidget*> order{m_start,
                          box("Text1"),
                          box("Text2"),
                          m_next,
                          control(QStringLiteral("Command8")),
                          m_plus,
                          history,
                          control(QStringLiteral("Command4")),
                          control(QStringLiteral("Command3"))};
    for (int exercise = 1; exercise <= 6; ++exercise)
        order.append(goToButton(exercise));
    order.append(control(QStringLiteral("Command9")));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void Tevu2::setRandomSource(common::RandomSource random)
{
    randomSetting() = std::move(random);
}

TextBox* Tevu2::box(const char* name) const
{
    return control<TextBox>(QString::fromLatin1(name));
}

QLabel* Tevu2::label(const char* name) const
{
    return control<QLabel>(QString::fromLatin1(name));
}

void Tevu2::load()
{
    loadFrame();
    m_run = ex234::Tevu2Run(randomSource(), common::selector);
    const int selector = m_run.selector();
    label("Label2")->setText(ex234::openingInstruction(selector));
    setWindowTitle(common::apptitle + ex234::titleSuffix(selector));
    showExerciseBoxes(selector == 3);
    goToButton(selector)->setEnabled(false);
}

QWidget* Tevu2::focusBox() const
{
    return box(common::selector == 3 ? "Text2" : "Text1");
}

// Exercise 3 shows its line of three boxes, exercises 2 and 4 the sentence box.
void Tevu2::showExerciseBoxes(bool exercise3)
{
    for (const char* name : {"Text2", "Text3", "Text5"})
        box(name)->setVisible(exercise3);
    box("Text1")->setVisible(!exercise3);
}

void Tevu2::szemcsere()
{
    for (int i = 1; i < 6; ++i)
        image(i)->hide();
}

void Tevu2::kepek()
{
    for (ImageBox* picture : m_images)
        picture->hide();
}

void Tevu2::Enabl()
{
    for (int exercise = 1; exercise <= 6; ++exercise)
        goToButton(exercise)->setEnabled(true);
}

void Tevu2::showItem(const ex234::Tevu2Display& display)
{
    const auto put = [](QWidget* widget, const std::optional<QString>& text) {
        if (!text)
            return;
        if (auto* textBox = qobject_cast<TextBox*>(widget))
            textBox->setText(*text);
        else if (auto* caption = qobject_cast<QLabel*>(widget))
            caption->setText(*text);
    };
    put(box("Text1"), display.text1);
    put(box("Text2"), display.text2);
    put(box("Text3"), display.text3);
    put(box("Text5"), display.text5);
    put(label("Label3"), display.label3);
    put(label("Label6"), display.label6);
    put(label("Label7"), display.label7);
    // A screen reader gives the item on show along with the answer box.
    const QString question = QStringList{label("Label7")->text(), label("Label3")->text(), label("Label6")->text()}
                                 .filter(QRegularExpression(QStringLiteral("\\S")))
                                 .join(u' ');
    box("Text1")->setAccessibleDescription(question.isEmpty() ? QStringLiteral("Type your answer sentence") : question);
    // szemely: the person of the exercise-3 item on show.
    if (display.picture >= 1 && display.picture <= 5) {
        szemcsere();
        image(display.picture)->show();
    }
    describeVerbBox();
}

// A screen reader gives the verb box with the question around it and the person on show.
void Tevu2::describeVerbBox()
{
    QString description = QStringLiteral("Put the verb into the right form, then press Enter");
    const QString start = box("Text3")->text().simplified();
    const QString end = box("Text5")->text().simplified();
    if (!start.isEmpty() || !end.isEmpty())
        description = QStringList{start, QStringLiteral("…"), end}.join(u' ').trimmed();
    for (int i = 0; i < int(m_images.size()); ++i) {
        if (!image(i)->isHidden())
            description += QStringLiteral("; the person: ") + ex234::personName(i);
    }
    box("Text2")->setAccessibleDescription(description);
}

// The answer box of an item just shown takes the focus with the caret at the end of its text.
// Text1 gets the focus afresh by way of "&6", so that its GotFocus step runs.
void Tevu2::focusAnswer()
{
    TextBox* answer = box(m_run.selector() == 3 ? "Text2" : "Text1");
    if (m_run.selector() != 3)
        goToButton(6)->setFocus();
    answer->setFocus();
    answer->moveCaretToEnd();
}

void Tevu2::addHistory(const QString& lines)
{
    if (!lines.isEmpty())
        box("Text4")->setText(box("Text4")->text() + lines);
}

void Tevu2::Command1_Click()
{
    m_next->setEnabled(true);
    setDefaultButton(m_next);
    const bool plus = m_run.plusmode() == 1;
    const bool exercise3 = m_run.selector() == 3;
    if (exercise3 && plus)
        box("Text4")->setText(QString());
    m_run.start();
    showItem(m_run.display());
    if (!plus) {
        m_plus->show();
        if (exercise3) {
            label("Label1")->show();
            showExerciseBoxes(true);
        }
    }
    focusAnswer();
    m_start->setEnabled(false);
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
        result = m_run.next(box("Text2")->text());
    } else {
        // The tidy-up shows the learner each correction in the box before its warning.
        TextBox* answer = box("Text1");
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
    switch (result.outcome) {
    case ex234::NextOutcome::NextItem:
        showItem(m_run.display());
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
        box("Text2")->setFocus();
}

// The completion step of the draw: the last item stays on show, but for the labels that the
// right answer to it changes.
void Tevu2::accomplished()
{
    common::message(QMessageBox::Warning, ex234::msgAccomplished);
    m_next->setEnabled(false);
    m_start->setEnabled(true);
    m_start->setText(m_run.startCaption());
    m_start->setFocus();
    showItem(m_run.display());
}

void Tevu2::vege()
{
    common::beep();
    setDefaultButton(nullptr);
    m_next->setEnabled(false);
    common::message(QMessageBox::Critical, ex234::msgEnded);
    m_start->setEnabled(true);
    m_start->setText(m_run.startCaption());
    for (const char* name : answerBoxes)
        box(name)->setText(QString());
    label("Label3")->setText(QString());
    kepek();
    describeVerbBox();
    m_start->setFocus();
}

void Tevu2::Command8_Click()
{
    const std::optional<QString> text = m_run.solution();
    if (!text)
        return;
    common::message(QMessageBox::Information, *text);
    box(m_run.selector() == 3 ? "Text2" : "Text1")->setFocus();
}

void Tevu2::Plus_Click()
{
    m_run.plus();
    box("Text4")->setText(QString());
    box("Text1")->setText(QString());
    kepek();
    m_start->setEnabled(true);
    m_start->setFocus();
    for (const char* name : {"Text2", "Text3", "Text5"})
        box(name)->setText(QString());
    label("Label1")->hide();
    for (const char* name : {"Label3", "Label6", "Label7"})
        label(name)->setText(QString());
    m_plus->hide();
    describeVerbBox();
}

bool Tevu2::switchesInside(int exercise) const
{
    return exercise >= 2 && exercise <= 4;
}

void Tevu2::switchExercise(int exercise)
{
    if (!switchesInside(exercise) || exercise == m_run.selector())
        return;
    m_run.switchTo(exercise);
    common::selector = short(exercise);
    m_plus->show();
    label("Label2")->setText(ex234::switchInstruction(exercise));
    setWindowTitle(common::apptitle + ex234::titleSuffix(exercise));
    Enabl();
    goToButton(exercise)->setEnabled(false);
    if (exercise == 3) {
        // The line of exercise 3 keeps what it holds, and so do the pictures.
        for (const char* name : {"Label6", "Label7", "Label3"})
            label(name)->setText(QString());
    } else {
        szemcsere();
        for (const char* name : {"Label3", "Label6", "Label7"}) {
            label(name)->show();
            label(name)->setText(QString());
        }
        label("Label7")->setVisible(exercise == 4);
    }
    showExerciseBoxes(exercise == 3);
    describeVerbBox();
    box("Text4")->setText(QString());
    m_start->setEnabled(true);
    m_start->setFocus();
}
