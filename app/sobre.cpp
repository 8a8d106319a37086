// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/sobre.h"

#include "app/feedback.h"
#include "app/fonts.h"
#include "app/pictures.h"
#include "app/registry.h"
#include "common/values.h"

#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace {

// A picture of the animation, kept out of sight.
template <int Frame>
constexpr ControlRow animationFrame(const char* name, int left)
{
    return {.name = name,
            .kind = Kind::Image,
            .rect = twips(left, 3000, 615, 495),
            .flags = Flag::Hidden,
            .bind = at<&SobreControls::frames, Frame>};
}

// The About box. Its panel holds every control down to Label6.
constexpr ControlRow sobreRows[] = {
    {.name = "SSPanel1", .kind = Kind::Panel, .rect = twips(120, 120, 5175, 3135)},
    {.name = "SSPanel2",
     .kind = Kind::Panel,
     .rect = twips(1200, 480, 2655, 495),
     .text = "V I M B O !",
     .font = {"Times New Roman", 18, true},
     .parent = "SSPanel1",
     .accessibleName = "Vimbo!"},
    {.name = "Label5",
     .rect = twips(1080, 960, 3135, 615),
     .text = "(Magyar mint idegen nyelv     Hungarian as a foreign language)",
     .font = {"Times New Roman", 12},
     .flags = Flag::Transparent | Flag::AlignCenter,
     .parent = "SSPanel1"},
    {.name = "Label1",
     .rect = twips(360, 1680, 3975, 255),
     .text = "Exercises to lesson 14 of the course book",
     .font = {"Times New Roman", 9, false, true},
     .flags = Flag::Transparent,
     .parent = "SSPanel1"},
    {.name = "Image1",
     .kind = Kind::Image,
     .rect = twips(4560, 120, 495, 495),
     .parent = "SSPanel1",
     .bind = to<&SobreControls::animation>},
    {.name = "Image2",
     .kind = Kind::Image,
     .rect = twips(4680, 2640, 360, 360),
     .parent = "SSPanel1",
     .accessibleName = "More information",
     .bind = to<&SobreControls::information>},
    {.name = "Label6",
     .rect = twips(1920, 2760, 2775, 255),
     .text = "For more information click here:",
     .font = {"Times New Roman", 9.75, false, true},
     .flags = Flag::Transparent,
     .parent = "SSPanel1"},
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(360, 2760, 855, 375),
     .text = "&OK",
     .font = {"MS Sans Serif", 9.75, true},
     .back = 0x00C0C0C0,
     .bind = to<&SobreControls::ok>},
    animationFrame<0>("Image3", 240),
    animationFrame<1>("Image4", 960),
    animationFrame<2>("Image5", 1680),
};

} // namespace

Sobre::Sobre() : Form(QStringLiteral("sobre"), QSize(5445, 3405), 0x00C0C0C0), m_timer(new QTimer(this))
{
    setWindowFlags(Qt::Dialog);
    setClosable(false);
    setWindowTitle(QStringLiteral("  About Vimbo!"));
    setWindowIcon(pictures::windowIcon());
    client()->setFont(fonts::font("MS Sans Serif", 12, true, false, client()->font()));
    builder().build(sobreRows, ui);
    // The animation is decoration; the information sign is what a screen reader tells.
    setDecorative(ui.animation);
    for (ImageBox* frame : ui.frames)
        setDecorative(frame);
    for (size_t n = 0; n < ui.frames.size(); ++n)
        ui.frames[n]->setPicture(pictures::aboutFrame(int(n)));
    ui.information->setPicture(pictures::informationSign());
    ui.information->setCursor(Qt::PointingHandCursor);
    ui.information->setPressable(true);

    connect(ui.ok, &QPushButton::clicked, this, [this] { registry::unload(this); });
    connect(ui.information, &ImageBox::clicked, this,
            [] { common::message(QMessageBox::Information, informationText(), QStringLiteral("About Vimbo!")); });
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(700);
    connect(m_timer, &QTimer::timeout, this, &Sobre::Timer2_Timer);
    m_timer->start();
    fixSize();
}

void Sobre::load()
{
    centerform();
    setTopmost(true);
    ui.animation->setPicture(ui.frames[0]->picture());
    setCursor(Qt::ArrowCursor);
    ui.ok->setVisible(true);
    ui.ok->setEnabled(true);
}

bool Sobre::event(QEvent* event)
{
    // The box belongs to the main menu that opens it: the window manager keeps it above the menu,
    // also when the menu is clicked. The owner is named once the box's window exists and before
    // it is mapped (Qt names a window's owner to X11 for dialogs alone).
    if (event->type() == QEvent::WinIdChange && windowHandle() && !windowHandle()->transientParent()) {
        if (Form* menu = registry::find(QStringLiteral("alap")); menu && menu->windowHandle())
            windowHandle()->setTransientParent(menu->windowHandle());
    }
    return Form::event(event);
}

void Sobre::Timer2_Timer()
{
    // The animation shows the next of its frames, the last followed by the first.
    const qint64 shown = ui.animation->picture().cacheKey();
    for (size_t n = 0; n < ui.frames.size(); ++n) {
        if (shown == ui.frames[n]->picture().cacheKey()) {
            ui.animation->setPicture(ui.frames[(n + 1) % ui.frames.size()]->picture());
            return;
        }
    }
}

QString Sobre::informationText()
{
    const QString nl = common::newline;
    const QString part1 = QStringLiteral(
        "     Vimbo! is the first trial piece of a larger multimedia package for learners of Hungarian as a "
        "foreign language. Its six exercises follow lesson 14 of a course book of Hungarian for foreigners.");
    const QString part2 = QStringLiteral(
        "     The program is free of charge and free software: you may copy it, change it and pass it on to "
        "others under the terms of the GNU General Public License, version 3 or any later version, which "
        "comes with it. It comes with no warranty. It is a desktop application for personal practice.");
    const QString part3 = QStringLiteral(
        "     Remarks and suggestions are welcome, and so is a short note that you simply use the program. "
        "Please write to:");
    // The project has no contact address of its own yet; this line stands in until it has one.
    const QString part4 = QString(49, u' ') + QStringLiteral("[placeholder: no address yet]");
    return part1 + nl + nl + part2 + nl + nl + part3 + nl + part4;
}
