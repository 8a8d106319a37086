// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/alap.h"

#include "app/fonts.h"
#include "app/pictures.h"
#include "app/registry.h"
#include "common/values.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

constexpr FontSpec menuLabelFont{"Times New Roman", 12, true};
constexpr FontSpec aniCaptionFont{"MS Sans Serif", 13.5, true};

// The main menu: one animated button and one label for each exercise.
constexpr ControlRow alapRows[] = {
    {.name = "Panel3D1",
     .kind = Kind::Panel,
     .rect = twips(360, 240, 5295, 750),
     .text = "Choose an exercise and click the icon",
     .font = {"Times New Roman", 14.25, true}},
    {.name = "Label1",
     .rect = twips(1560, 1320, 4095, 255),
     .text = "Put in the correct suffixes.  (-val, -vel)",
     .font = menuLabelFont,
     .flags = Flag::Transparent,
     .bind = at<&AlapControls::instructions, 0>},
    {.name = "Label2",
     .rect = twips(1560, 1920, 4095, 615),
     .text = "Answer the questions using the words in brackets.",
     .font = menuLabelFont,
     .flags = Flag::Transparent,
     .bind = at<&AlapControls::instructions, 1>},
    {.name = "Label4",
     .rect = twips(1560, 2760, 4095, 255),
     .text = "Put in the correct verbal suffixes.",
     .font = menuLabelFont,
     .flags = Flag::Transparent,
     .bind = at<&AlapControls::instructions, 2>},
    {.name = "Label3",
     .rect = twips(1560, 3480, 4095, 375),
     .text = "Make sentences. Use reported speech.",
     .font = menuLabelFont,
     .flags = Flag::Transparent,
     .bind = at<&AlapControls::instructions, 3>},
    {.name = "Label5",
     .rect = twips(1560, 4200, 1815, 375),
     .text = "Fill in the gaps.",
     .font = menuLabelFont,
     .flags = Flag::Transparent,
     .bind = at<&AlapControls::instructions, 4>},
    {.name = "Label6",
     .rect = twips(1560, 4920, 1815, 375),
     .text = "Fill in the gaps.",
     .font = menuLabelFont,
     .flags = Flag::Transparent,
     .bind = at<&AlapControls::instructions, 5>},
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(2280, 5880, 1215, 495),
     .text = "&End",
     .font = {"MS Sans Serif", 12, true},
     .bind = to<&AlapControls::end>},
    // The animated buttons, each with the caption "&" and its exercise's number.
    {.name = "AniButton1",
     .kind = Kind::AniButton,
     .rect = twips(240, 1200, 1215, 630),
     .text = "&1",
     .font = aniCaptionFont,
     .accessibleName = "Exercise 1",
     .bind = at<&AlapControls::exercises, 0>,
     .picture = 1},
    {.name = "AniButton3",
     .kind = Kind::AniButton,
     .rect = twips(240, 1920, 1215, 630),
     .text = "&2",
     .font = aniCaptionFont,
     .accessibleName = "Exercise 2",
     .bind = at<&AlapControls::exercises, 1>,
     .picture = 2},
    {.name = "AniButton4",
     .kind = Kind::AniButton,
     .rect = twips(240, 2640, 1215, 630),
     .text = "&3",
     .font = aniCaptionFont,
     .accessibleName = "Exercise 3",
     .bind = at<&AlapControls::exercises, 2>,
     .picture = 3},
    {.name = "AniPushButton1",
     .kind = Kind::AniButton,
     .rect = twips(240, 3360, 1215, 630),
     .text = "&4",
     .font = aniCaptionFont,
     .accessibleName = "Exercise 4",
     .bind = at<&AlapControls::exercises, 3>,
     .picture = 4},
    {.name = "AniPushButton2",
     .kind = Kind::AniButton,
     .rect = twips(240, 4080, 1215, 630),
     .text = "&5",
     .font = aniCaptionFont,
     .accessibleName = "Exercise 5",
     .bind = at<&AlapControls::exercises, 4>,
     .picture = 5},
    {.name = "AniPushButton3",
     .kind = Kind::AniButton,
     .rect = twips(240, 4800, 1215, 630),
     .text = "&6",
     .font = aniCaptionFont,
     .accessibleName = "Exercise 6",
     .bind = at<&AlapControls::exercises, 5>,
     .picture = 6},
};

} // namespace

Alap::Alap() : Form(QStringLiteral("alap"), QSize(5985, 6915), 0x00C0C0C0)
{
    setClosable(false);
    setWindowIcon(pictures::windowIcon());
    client()->setFont(fonts::font("MS Sans Serif", 8.25, true, false, client()->font()));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* about = help->addAction(QStringLiteral("&About..."));
    about->setObjectName(QStringLiteral("mnuabout"));
    QAction* how = help->addAction(QStringLiteral("&How to ..."));
    how->setObjectName(QStringLiteral("mnuHow"));
    how->setVisible(false);
    connect(about, &QAction::triggered, this, [] { registry::show(QStringLiteral("sobre")); });

    builder().build(alapRows, ui);
    for (size_t i = 0; i < ui.exercises.size(); ++i) {
        const int exercise = int(i) + 1;
        // A screen reader tells the exercise with its button, as the label beside it does.
        ui.exercises[i]->setAccessibleDescription(ui.instructions[i]->text().simplified());
        connect(ui.exercises[i], &QPushButton::clicked, this,
                [this, exercise] { registry::openExercise(this, exercise); });
    }
    connect(ui.end, &QPushButton::clicked, this, [] {
        registry::unload(QStringLiteral("hatter"));
        registry::endProgram();
    });
    fixSize();
}

void Alap::load()
{
    registry::show(QStringLiteral("hatter"));
    centerform();
    common::settexts();
    common::apptitle += QStringLiteral(" 14. lecke");
    setWindowTitle(common::apptitle);
    setTopmost(true);
    // A fresh menu's Enter opens the first exercise rather than ending the program.
    ui.exercises[0]->setFocus();
}
