#include "exercises/ex6/tevu6.h"

#include "app/fonts.h"
#include "common/hungariankey.h"
#include "common/values.h"

namespace {

constexpr FontSpec buttonFont{"MS Sans Serif", 9.75, true};
const QByteArray keyPanelText = common::keyPanelText(1).toUtf8();

const FrameSpec frame{
    .name = "tevu6",
    .size = {9210, 5820},
    .background = 0x00E0E0E0,
    .titleSuffix = ": 6.",
    .topmostAtLoad = true,
    .help = {.name = "Command4",
             .kind = Kind::Button,
             .rect = twips(1200, 0, 975, 495),
             .text = "&Help",
             .font = buttonFont},
    .exit = {.name = "Command3",
             .kind = Kind::Button,
             .rect = twips(3240, 0, 975, 495),
             .text = "&Exit",
             .font = buttonFont},
    .goToLabel = {.name = "Label4",
                  .rect = twips(4320, 120, 2055, 375),
                  .text = "Go to exercise:",
                  .font = {"MS Sans Serif", 12, true},
                  .flags = Transparent | AlignCenter},
    .charButton = {.name = "Command11",
                   .kind = Kind::Button,
                   .rect = twips(120, 5040, 735, 495),
                   .text = "&Char",
                   .font = buttonFont},
    .keyPanel = {.name = "Label6",
                 .rect = twips(120, 5520, 8895, 375),
                 .text = keyPanelText.constData(),
                 .font = {"MS Sans Serif", 12, true},
                 .fore = 0x00000040,
                 .back = 0x00FFFFFF,
                 .flags = Hidden | Border | AlignCenter},
    .goToNames = {"Command12", "Command5", "Command6", "Command10", "Command7", "Command2"},
    .ownExercise = 6,
    .helpFirstParagraph = "Click the \"Start\" button and put your solution in the first (in any) text field. Then "
                          "press the \"Enter\" key. Go on.",
};

} // namespace

Tevu6::Tevu6() : ExerciseWindow(frame)
{
    client()->setFont(fonts::font("MS Sans Serif", 12, true, false, client()->font()));
}

void Tevu6::load()
{
    loadFrame();
}

QWidget* Tevu6::focusBox() const
{
    return nullptr;
}
