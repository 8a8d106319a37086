#include "exercises/ex5/tevu5.h"

#include "app/fonts.h"
#include "common/hungariankey.h"
#include "common/values.h"

namespace {

constexpr FontSpec buttonFont{"MS Sans Serif", 9.75, true};
const QByteArray keyPanelText = common::keyPanelText(0).toUtf8();

const FrameSpec frame{
    .name = "tevu5",
    .size = {9240, 5880},
    .background = 0x00F0F0F0,
    .titleSuffix = ": 5.",
    .topmostAtLoad = true,
    .help = {.name = "Command9",
             .kind = Kind::Button,
             .rect = twips(2160, 0, 1095, 495),
             .text = "&Help",
             .font = buttonFont},
    .exit = {.name = "Command3",
             .kind = Kind::Button,
             .rect = twips(3240, 0, 1095, 495),
             .text = "&Exit",
             .font = buttonFont},
    .goToLabel = {.name = "Label4",
                  .rect = twips(4440, 120, 1935, 375),
                  .text = "Go to exercise:",
                  .font = {"Arial", 12, true},
                  .flags = Transparent | AlignCenter},
    .charButton = {.name = "Command10",
                   .kind = Kind::Button,
                   .rect = twips(240, 4920, 975, 495),
                   .text = "&Char",
                   .font = buttonFont},
    .keyPanel = {.name = "Label3",
                 .rect = twips(240, 5400, 8895, 375),
                 .text = keyPanelText.constData(),
                 .font = {"Times New Roman", 13.5, true},
                 .fore = 0x00C0FFFF,
                 .back = 0x00404040,
                 .flags = Hidden | Border | AlignCenter},
    .goToNames = {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12"},
    .ownExercise = 5,
    .helpFirstParagraph = "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
                          "\"Enter\" key. Go on.",
};

} // namespace

Tevu5::Tevu5() : ExerciseWindow(frame)
{
    client()->setFont(fonts::font("MS Sans Serif", 12, true, false, client()->font()));
}

void Tevu5::load()
{
    loadFrame();
}

QWidget* Tevu5::focusBox() const
{
    return control("Text1", common::selector);
}
