#include "exercises/ex234/tevu2.h"

#include "common/hungariankey.h"
#include "common/values.h"

namespace {

constexpr FontSpec buttonFont{"MS Sans Serif", 9.75, true};
const QByteArray keyPanelText = common::keyPanelText(1).toUtf8();

const FrameSpec frame{
    .name = "tevu2",
    .size = {9225, 5880},
    .background = 0x00808000,
    .titleSuffix = "",
    .topmostAtLoad = true,
    .help = {.name = "Command4", .kind = Kind::Button, .rect = twips(1200, 0, 1095, 495), .text = "&Help", .font = buttonFont},
    .exit = {.name = "Command3", .kind = Kind::Button, .rect = twips(3480, 0, 1095, 495), .text = "&Exit", .font = buttonFont},
    .goToLabel = {.name = "Label4",
                  .rect = twips(4560, 120, 1815, 375),
                  .text = "Go to exercise:",
                  .font = {"Arial", 12, true},
                  .fore = 0x00FFFFFF,
                  .flags = Transparent | AlignCenter},
    .charButton = {.name = "Command9",
                   .kind = Kind::Button,
                   .rect = twips(120, 5400, 855, 495),
                   .text = "&Char",
                   .font = buttonFont},
    .keyPanel = {.name = "Label5",
                 .rect = twips(960, 5520, 8175, 375),
                 .text = keyPanelText.constData(),
                 .font = {"MS Serif", 12, true},
                 .fore = 0x00000000,
                 .back = 0x00FFFFFF,
                 .flags = Hidden | Border | AlignCenter},
    .goToNames = {"Command5", "Command6", "Command7", "Command10", "Command11", "Command12"},
    .ownExercise = 0,
    .helpFirstParagraph =
        "Click the \"Start\" button and put your solution in the blank field. Then press the \"Enter\" key. Go on.",
};

constexpr ControlRow rows[] = {
    {.name = "Text1",
     .kind = Kind::TextBox,
     .rect = twips(240, 3960, 8895, 405),
     .font = {"MS Serif", 12, true},
     .fore = 0x00000000,
     .back = 0x00FFFFFF,
     .flags = MultiLine | AlignCenter | Border},
    {.name = "Text2",
     .kind = Kind::TextBox,
     .rect = twips(4200, 3960, 1815, 435),
     .font = {"Arial", 13.5, true},
     .fore = 0x00FFFFFF,
     .back = 0x000000FF,
     .flags = MultiLine | AlignCenter | Border | Hidden},
};

} // namespace

Tevu2::Tevu2() : ExerciseWindow(frame)
{
    buildControls(client(), rows);
    control<TextBox>(QStringLiteral("Text1"))->setKeyTable(common::hungariankey);
    control<TextBox>(QStringLiteral("Text2"))->setKeyTable(common::hungariankey);
}

void Tevu2::load()
{
    loadFrame();
    setWindowTitle(common::apptitle + QStringLiteral(": %1").arg(common::selector));
}

QWidget* Tevu2::focusBox() const
{
    return control(common::selector == 3 ? QStringLiteral("Text2") : QStringLiteral("Text1"));
}
