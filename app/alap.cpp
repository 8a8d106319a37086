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
     .flags = Transparent,
     .bind = at<&AlapControls::instructions, 0>},
    {.name = "Label2",
     .rect = twips(1560, 1920, 4095, 615),
     .text = "Answer the questions using the words in brackets.",
     .font = menuLabelFont,
     .flags = Transparent,
     .bind = at<&AlapControls::instructions, 1>},
    {.name = "Label4",
     .rect = twips(1560, 2760, 4095, 255),
     .text = "Put in the correct verbal suffixes.",
     .font = menuLabelFont,
     .flags = Transparent,
     .bind = at<&AlapControls::instructions, 2>},
    {.name = "Label3",
     .rect = twips(1560, 3480, 4095, 375),
     .text = "Make sentences. Use reported speech.",
     .font = menuLabelFont,
     .flags = Transparent,
     .bind = at<&AlapControls::instructions, 3>},
    {.name = "Label5",
     .rect = twips(1560, 4200, 1815, 375),
     .text = "Fill in the gaps.",
     .font = menuLabelFont,
     .flags = Transparent,
     .bind = at<&AlapControls::instructions, 4>},
    {.name = "Label6",
     .rect = twips(1560, 4920, 1815, 375),
     .text = "Fill in the gaps.",
     .font = menuLabelFont,
     .flags = Transparent,
     .bind = at<&AlapControls::instructions, 5>},
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(2280, 5880, 1215, 495),
     .text = "&End",
     .font = {"MS Sans Serif", 12, true},
     .bind = to<&AlapControls::end>},
};

// The animated buttons, made by the window itself, with the caption "&" and the exercise's number.
struct AniRow
{
    const char* name;
    int top;
    int exercise;
    const char* accessibleName;
};

constexpr AniRow aniRows[] = {
    {"AniButton1", 1200, 1, "Exercise 1"},     {"AniButton3", 1920, 2, "Exercise 2"},
    {"AniButton4", 2640, 3, "Exercise 3"},     {"AniPushButton1", 3360, 4, "Exercise 4"},
    {"AniPushButton2", 4080, 5, "Exercise 5"}, {"AniPushButton3", 4800, 6, "Exercise 6"},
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
    for (const AniRow& row : aniRows) {
        auto* button = new AniButton(row.exercise, client());
        button->setObjectName(QString::fromLatin1(row.name));
        button->setText(QStringLiteral("&%1").arg(row.exercise));
        button->setGeometry(twips(240, row.top, 1215, 630));
        button->setFont(fonts::font(aniCaptionFont.family, aniCaptionFont.points, true, false, button->font()));
        button->setAccessibleName(QString::fromUtf8(row.accessibleName));
        // A screen reader tells the exercise with its button, as the label beside it does.
        button->setAccessibleDescription(ui.instructions[size_t(row.exercise - 1)]->text().simplified());
        ui.exercises[size_t(row.exercise - 1)] = button;
        connect(button, &QPushButton::clicked, this,
                [this, exercise = row.exercise] { registry::openExercise(this, exercise); });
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
    control(QStringLiteral("AniButton1"))->setFocus();
}
