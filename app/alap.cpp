// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/alap.h"

#include "app/fonts.h"
#include "app/pictures.h"
#include "app/registry.h"
#include "common/values.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>

namespace {

constexpr FontSpec menuLabelFont{"Times New Roman", 12, true};
constexpr FontSpec aniCaptionFont{"MS Sans Serif", 13.5, true};

// The label beside the button of an exercise, which tells what the exercise asks.
template <int Exercise>
constexpr ControlRow instruction(const char* name, QRect rect, const char* text)
{
    return {.name = name,
            .rect = rect,
            .text = text,
            .font = menuLabelFont,
            .flags = Flag::Transparent,
            .bind = at<&AlapControls::instructions, Exercise - 1>};
}

// The animated button of an exercise, with the caption "&" and the exercise's number.
template <int Exercise>
constexpr ControlRow aniButton(const char* name, int top, const char* caption, const char* accessibleName)
{
    return {.name = name,
            .kind = Kind::AniButton,
            .rect = twips(240, top, 1215, 630),
            .text = caption,
            .font = aniCaptionFont,
            .accessibleName = accessibleName,
            .bind = at<&AlapControls::exercises, Exercise - 1>,
            .picture = Exercise};
}

// The main menu: one label and one animated button for each exercise, the buttons built last.
constexpr ControlRow alapRows[] = {
    {.name = "Panel3D1",
     .kind = Kind::Panel,
     .rect = twips(360, 240, 5295, 750),
     .text = "Choose an exercise and click the icon",
     .font = {"Times New Roman", 14.25, true}},
    instruction<1>("Label1", twips(1560, 1320, 4095, 255), "Put in the correct suffixes.  (-val, -vel)"),
    instruction<2>("Label2", twips(1560, 1920, 4095, 615), "Answer the questions using the words in brackets."),
    instruction<3>("Label4", twips(1560, 2760, 4095, 255), "Put in the correct verbal suffixes."),
    instruction<4>("Label3", twips(1560, 3480, 4095, 375), "Make sentences. Use reported speech."),
    instruction<5>("Label5", twips(1560, 4200, 1815, 375), "Fill in the gaps."),
    instruction<6>("Label6", twips(1560, 4920, 1815, 375), "Fill in the gaps."),
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(2280, 5880, 1215, 495),
     .text = "&End",
     .font = {"MS Sans Serif", 12, true},
     .bind = to<&AlapControls::end>},
    aniButton<1>("AniButton1", 1200, "&1", "Exercise 1"),
    aniButton<2>("AniButton3", 1920, "&2", "Exercise 2"),
    aniButton<3>("AniButton4", 2640, "&3", "Exercise 3"),
    aniButton<4>("AniPushButton1", 3360, "&4", "Exercise 4"),
    aniButton<5>("AniPushButton2", 4080, "&5", "Exercise 5"),
    aniButton<6>("AniPushButton3", 4800, "&6", "Exercise 6"),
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

void Alap::showForm()
{
    // A window manager that ignores stays-below and always-on-top (weston's, for X11 windows)
    // stacks windows in the order they are mapped: the menu is mapped once the maximised
    // background is on the screen, so that it comes above it.
    Form* background = registry::find(QStringLiteral("hatter"));
    QWindow* backgroundWindow = background ? background->windowHandle() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !backgroundWindow || backgroundWindow->isExposed() ||
        !background->isVisible()) {
        show();
        return;
    }
    auto* waiter = new ExposeWatcher(backgroundWindow, 2000, this);
    connect(waiter, &ExposeWatcher::exposed, this, [this, waiter] {
        waiter->deleteLater();
        show();
    });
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
