#include "exercises/ex1/tevu1.h"

#include "common/hungariankey.h"

namespace {

constexpr FontSpec buttonFont{"MS Sans Serif", 9.75, true};
const QByteArray keyPanelText = common::keyPanelText(2).toUtf8();

const FrameSpec frame{
    .name = "tevu1",
    .size = {9210, 5880},
    .background = 0x00E0EEEE,
    .titleSuffix = ": 1.",
    .topmostAtLoad = false,
    .help = {.name = "Command4",
             .kind = Kind::Button,
             .rect = twips(1200, 0, 1095, 495),
             .text = "&Help",
             .font = buttonFont},
    .exit = {.name = "Command3",
             .kind = Kind::Button,
             .rect = twips(3360, 0, 1095, 495),
             .text = "&Exit",
             .font = buttonFont},
    .goToLabel = {.name = "Label4",
                  .rect = twips(4440, 120, 2055, 375),
                  .text = "Go to exercise:",
                  .font = {"Arial", 12, true},
                  .flags = Transparent | AlignCenter},
    .charButton = {.name = "Command11",
                   .kind = Kind::Button,
                   .rect = twips(120, 4920, 735, 495),
                   .text = "&Char",
                   .font = buttonFont},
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
};

} // namespace

Tevu1::Tevu1() : ExerciseWindow(frame)
{
    buildControls(client(), rows);
    control<TextBox>(QStringLiteral("Text1"))->setKeyTable(common::hungariankey);
    control<TextBox>(QStringLiteral("Text2"))->setKeyTable(common::suffixkey);
}

void Tevu1::load()
{
    loadFrame();
}

QWidget* Tevu1::focusBox() const
{
    return control(QStringLiteral("Text2"));
}
