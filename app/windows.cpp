// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows.h"

#include "app/fonts.h"
#include "app/pictures.h"
#include "app/registry.h"
#include "common/feedback.h"
#include "common/values.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// Builds the main menu, the background window and the About box, and animates the menu's exercise
// buttons. The constant tables place the controls; builder() makes them and fills the pointers in
// ui, which the constructors then wire up. registry::show() constructs a window, runs its load()
// and only then puts it on screen. From there clicks go back to the registry, which opens an
// exercise, shows the About box or ends the program, while a timer of the About box changes its
// picture.
constexpr FontSpec menuLabelFont{"Times New Roman", 12, true};
// The buttons take only the family and the size from here; their weight is set in the call that
// makes the font.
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
    // The object name, by which Alap::load() finds the first button to give it the focus.
    const char* name;
    // The top edge in twips; the left edge and the size are the same for every row.
    int top;
    // From 1 to 6 and different in each row: less one, it is the index into ui.instructions and
    // ui.exercises.
    int exercise;
    // Given to screen readers as the button's name, since the caption is a bare number.
    const char* accessibleName;
};

// The tops are 720 twips apart, starting at 1200, to match the labels of alapRows; a row moved
// here needs its label moved there.
constexpr AniRow aniRows[] = {
    {"AniButton1", 1200, 1, "Exercise 1"},     {"AniButton3", 1920, 2, "Exercise 2"},
    {"AniButton4", 2640, 3, "Exercise 3"},     {"AniPushButton1", 3360, 4, "Exercise 4"},
    {"AniPushButton2", 4080, 5, "Exercise 5"}, {"AniPushButton3", 4800, 6, "Exercise 6"},
};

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
     .flags = Transparent | AlignCenter,
     .parent = "SSPanel1"},
    {.name = "Label1",
     .rect = twips(360, 1680, 3975, 255),
     .text = "Exercises to lesson 14 of the course book",
     .font = {"Times New Roman", 9, false, true},
     .flags = Transparent,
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
     .flags = Transparent,
     .parent = "SSPanel1"},
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(360, 2760, 855, 375),
     .text = "&OK",
     .font = {"MS Sans Serif", 9.75, true},
     .back = 0x00C0C0C0,
     .bind = to<&SobreControls::ok>},
    {.name = "Image3",
     .kind = Kind::Image,
     .rect = twips(240, 3000, 615, 495),
     .flags = Hidden,
     .bind = at<&SobreControls::frames, 0>},
    {.name = "Image4",
     .kind = Kind::Image,
     .rect = twips(960, 3000, 615, 495),
     .flags = Hidden,
     .bind = at<&SobreControls::frames, 1>},
    {.name = "Image5",
     .kind = Kind::Image,
     .rect = twips(1680, 3000, 615, 495),
     .flags = Hidden,
     .bind = at<&SobreControls::frames, 2>},
};

} // namespace

Hatter::Hatter() : Form(QStringLiteral("hatter"), QSize(9000, 6000), 0x00E0E0E0)
{
    setWindowTitle(QStringLiteral("   V I M B O  !"));
    setWindowIcon(pictures::windowIcon());
    // Lifts the size limits of the client area, so that it can grow with the window, which
    // showForm() maximises.
    client()->setMinimumSize(0, 0);
    client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Set before the window is first shown, because Qt hides a visible window when its flags
    // change.
    setWindowFlag(Qt::WindowStaysOnBottomHint);
}

void Hatter::changeEvent(QEvent* event)
{
    Form::changeEvent(event);
    // Losing the activation sends the same event, and then nothing must be restored.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        registry::restoreMinimised();
}

// Frame 0 is the button at rest, frame 1 has the pointer over it and frame 2 has it pressed. The
// pressed and released signals also come from the keyboard, so the space bar animates it too.
AniButton::AniButton(int exercise, QWidget* parent) : QPushButton(parent), m_exercise(exercise)
{
    setAutoDefault(false);
    // The size at which the exercise frames are painted, so they are shown unscaled.
    setIconSize(QSize(32, 32));
    showFrame(0);
    connect(this, &QPushButton::pressed, this, [this] { showFrame(2); });
    // A release with the pointer still on the button goes back to frame 1; after a key press with
    // the pointer elsewhere it goes to frame 0.
    connect(this, &QPushButton::released, this, [this] { showFrame(underMouse() ? 1 : 0); });
}

void AniButton::showFrame(int frame)
{
    m_frame = frame;
    // The picture comes from the pixmap cache, so a change of frame seldom paints anything.
    setIcon(QIcon(pictures::exerciseFrame(m_exercise, frame)));
}

void AniButton::enterEvent(QEnterEvent* event)
{
    // The base class handles the event first, so its own hover state is kept up.
    QPushButton::enterEvent(event);
    showFrame(1);
}

void AniButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    showFrame(0);
}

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
    // show() and not open(), so the menu stays loaded beneath the box. Chosen again, it raises the
    // box that is already there.
    connect(about, &QAction::triggered, this, [] { registry::show(QStringLiteral("sobre")); });

    // Has to come before the loop, which reads the labels' texts through ui.instructions.
    builder().build(alapRows, ui);
    for (const AniRow& row : aniRows) {
        // The client area is the parent and deletes the button with the window.
        auto* button = new AniButton(row.exercise, client());
        button->setObjectName(QString::fromLatin1(row.name));
        // The ampersand makes the digit the access key: Alt+3 clicks the button of exercise 3.
        button->setText(QStringLiteral("&%1").arg(row.exercise));
        button->setGeometry(twips(240, row.top, 1215, 630));
        button->setFont(fonts::font(aniCaptionFont.family, aniCaptionFont.points, true, false, button->font()));
        button->setAccessibleName(QString::fromUtf8(row.accessibleName));
        // A screen reader tells the exercise with its button, as the label beside it does.
        button->setAccessibleDescription(ui.instructions[size_t(row.exercise - 1)]->text().simplified());
        // Exercise 4, for example, goes to index 3, as its label does in alapRows.
        ui.exercises[size_t(row.exercise - 1)] = button;
        // The handler keeps its own copy of the number, since it runs long after the loop.
        // openExercise() shows the exercise and then unloads this menu.
        connect(button, &QPushButton::clicked, this,
                [this, exercise = row.exercise] { registry::openExercise(this, exercise); });
    }
    // The background goes first, then endProgram() unloads the other windows, this menu among
    // them. unload() hides a window and leaves its deletion to the event loop, so the handler can
    // finish although its window is going.
    connect(ui.end, &QPushButton::clicked, this, [] {
        registry::unload(QStringLiteral("hatter"));
        registry::endProgram();
    });
    fixSize();
}

void Alap::load()
{
    // The background comes first: registry::show() puts the menu on screen only after load()
    // returns, and so after the background has been shown or raised.
    registry::show(QStringLiteral("hatter"));
    centerform();
    common::settexts();
    // Adds to the shared title itself, not to a copy, so code that reads common::apptitle later
    // sees the ending too.
    common::apptitle += QStringLiteral(" 14. lecke");
    setWindowTitle(common::apptitle);
    setTopmost(true);
    // A fresh menu's Enter opens the first exercise rather than ending the program.
    control(QStringLiteral("AniButton1"))->setFocus();
}

// The timer is a child of the box and is deleted with it.
Sobre::Sobre() : Form(QStringLiteral("sobre"), QSize(5445, 3405), 0x00C0C0C0), m_timer(new QTimer(this))
{
    setClosable(false);
    setWindowTitle(QStringLiteral("  About Vimbo!"));
    setWindowIcon(pictures::windowIcon());
    client()->setFont(fonts::font("MS Sans Serif", 12, true, false, client()->font()));
    // Fills ui; the lines below use its pointers at once.
    builder().build(sobreRows, ui);
    // The animation is decoration; the information sign is what a screen reader tells.
    setDecorative(ui.animation);
    for (ImageBox* frame : ui.frames)
        setDecorative(frame);
    // The hidden images only store the three pictures; the visible one borrows from them in turn.
    for (size_t n = 0; n < ui.frames.size(); ++n)
        ui.frames[n]->setPicture(pictures::aboutFrame(int(n)));
    ui.information->setPicture(pictures::informationSign());
    ui.information->setCursor(Qt::PointingHandCursor);

    // Unloading discards the box, so the next About builds a new one that starts at frame 0.
    connect(ui.ok, &QPushButton::clicked, this, [this] { registry::unload(this); });
    // The text is static, so the handler captures nothing; naming this as the context ends the
    // connection with the box.
    connect(ui.information, &ImageBox::clicked, this,
            [] { common::message(QMessageBox::Information, informationText(), QStringLiteral("About Vimbo!")); });
    m_timer->setObjectName(QStringLiteral("Timer2"));
    // In milliseconds: the three frames take 2.1 seconds to come round.
    m_timer->setInterval(700);
    connect(m_timer, &QTimer::timeout, this, &Sobre::Timer2_Timer);
    // The first tick needs the event loop, and registry::show() calls load() straight after
    // construction, so the first picture is set by then.
    m_timer->start();
    fixSize();
}

void Sobre::load()
{
    centerform();
    setTopmost(true);
    // The animation must start on one of the stored pictures: Timer2_Timer() finds its place by
    // looking for the one on show, and without a match it would change nothing.
    ui.animation->setPicture(ui.frames[0]->picture());
    setCursor(Qt::ArrowCursor);
    ui.ok->setVisible(true);
    ui.ok->setEnabled(true);
}

void Sobre::Timer2_Timer()
{
    // The animation shows the next of its frames, the last followed by the first.
    const qint64 shown = ui.animation->picture().cacheKey();
    for (size_t n = 0; n < ui.frames.size(); ++n) {
        // Copies of a pixmap share its cache key, so this tells which frame is on show without
        // comparing pixels.
        if (shown == ui.frames[n]->picture().cacheKey()) {
            // The remainder closes the circle: after frame 2 comes (2 + 1) % 3 = 0.
            ui.animation->setPicture(ui.frames[(n + 1) % ui.frames.size()]->picture());
            return;
        }
    }
}

QString Sobre::informationText()
{
    const QString nl = common::newline;
    // The blanks at the start of each part indent the paragraph's first line.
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
    // Two line breaks leave an empty line between the paragraphs; the single one puts the last
    // line directly under the request to write.
    return part1 + nl + nl + part2 + nl + nl + part3 + nl + part4;
}
