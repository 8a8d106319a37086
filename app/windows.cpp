#include "app/windows.h"

#include "app/fonts.h"
#include "app/pictures.h"
#include "app/registry.h"
#include "common/feedback.h"
#include "common/values.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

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
     .flags = Transparent},
    {.name = "Label2",
     .rect = twips(1560, 1920, 4095, 615),
     .text = "Answer the questions using the words in brackets.",
     .font = menuLabelFont,
     .flags = Transparent},
    {.name = "Label4",
     .rect = twips(1560, 2760, 4095, 255),
     .text = "Put in the correct verbal suffixes.",
     .font = menuLabelFont,
     .flags = Transparent},
    {.name = "Label3",
     .rect = twips(1560, 3480, 4095, 375),
     .text = "Make sentences. Use reported speech.",
     .font = menuLabelFont,
     .flags = Transparent},
    {.name = "Label5",
     .rect = twips(1560, 4200, 1815, 375),
     .text = "Fill in the gaps.",
     .font = menuLabelFont,
     .flags = Transparent},
    {.name = "Label6",
     .rect = twips(1560, 4920, 1815, 375),
     .text = "Fill in the gaps.",
     .font = menuLabelFont,
     .flags = Transparent},
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(2280, 5880, 1215, 495),
     .text = "&End",
     .font = {"MS Sans Serif", 12, true}},
};

struct AniRow
{
    const char* name;
    int top;
    int exercise;
    const char* label; // the instruction beside the button
};

constexpr AniRow aniRows[] = {
    {"AniButton1", 1200, 1, "Label1"},     {"AniButton3", 1920, 2, "Label2"},     {"AniButton4", 2640, 3, "Label4"},
    {"AniPushButton1", 3360, 4, "Label3"}, {"AniPushButton2", 4080, 5, "Label5"}, {"AniPushButton3", 4800, 6, "Label6"},
};

// The About box. Its panel holds every control down to Label6.
constexpr ControlRow sobreRows[] = {
    {.name = "SSPanel1", .kind = Kind::Panel, .rect = twips(120, 120, 5175, 3135)},
    {.name = "SSPanel2",
     .kind = Kind::Panel,
     .rect = twips(1200, 480, 2655, 495),
     .text = "V I M B O !",
     .font = {"Times New Roman", 18, true},
     .parent = "SSPanel1"},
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
    {.name = "Image1", .kind = Kind::Image, .rect = twips(4560, 120, 495, 495), .parent = "SSPanel1"},
    {.name = "Image2", .kind = Kind::Image, .rect = twips(4680, 2640, 360, 360), .parent = "SSPanel1"},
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
     .back = 0x00C0C0C0},
    {.name = "Image3", .kind = Kind::Image, .rect = twips(240, 3000, 615, 495), .flags = Hidden},
    {.name = "Image4", .kind = Kind::Image, .rect = twips(960, 3000, 615, 495), .flags = Hidden},
    {.name = "Image5", .kind = Kind::Image, .rect = twips(1680, 3000, 615, 495), .flags = Hidden},
};

} // namespace

Hatter::Hatter() : Form(QStringLiteral("hatter"), QSize(9000, 6000), 0x00E0E0E0)
{
    setWindowTitle(QStringLiteral("   V I M B O  !"));
    setWindowIcon(pictures::windowIcon());
    client()->setMinimumSize(0, 0);
    client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

AniButton::AniButton(int exercise, QWidget* parent) : QPushButton(parent), m_exercise(exercise)
{
    setAutoDefault(false);
    setIconSize(QSize(32, 32));
    showFrame(0);
    connect(this, &QPushButton::pressed, this, [this] { showFrame(2); });
    connect(this, &QPushButton::released, this, [this] { showFrame(underMouse() ? 1 : 0); });
}

void AniButton::showFrame(int frame)
{
    m_frame = frame;
    setIcon(QIcon(pictures::exerciseFrame(m_exercise, frame)));
}

void AniButton::enterEvent(QEnterEvent* event)
{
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
    connect(about, &QAction::triggered, this, [] { registry::show(QStringLiteral("sobre")); });

    buildControls(client(), alapRows);
    for (const AniRow& row : aniRows) {
        auto* button = new AniButton(row.exercise, client());
        button->setObjectName(QString::fromLatin1(row.name));
        button->setText(QStringLiteral("&%1").arg(row.exercise));
        button->setGeometry(twips(240, row.top, 1215, 630));
        button->setFont(fonts::font(aniCaptionFont.family, aniCaptionFont.points, true, false, button->font()));
        button->setAccessibleName(QStringLiteral("Exercise %1").arg(row.exercise));
        // A screen reader tells the exercise with its button, as the label beside it does.
        button->setAccessibleDescription(control<QLabel>(QString::fromLatin1(row.label))->text().simplified());
        connect(button, &QPushButton::clicked, this, [this, exercise = row.exercise] { openExercise(exercise); });
        // Tab order follows the menu from top to bottom: each button before its label.
    }
    connect(control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this, [] {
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
}

void Alap::openExercise(int exercise)
{
    switch (exercise) {
    case 1:
        registry::open(this, QStringLiteral("tevu1"));
        break;
    case 5:
        registry::open(this, QStringLiteral("tevu5"));
        break;
    case 6:
        registry::open(this, QStringLiteral("tevu6"));
        break;
    default:
        registry::open(this, QStringLiteral("tevu2"), short(exercise));
        break;
    }
}

Sobre::Sobre() : Form(QStringLiteral("sobre"), QSize(5445, 3405), 0x00C0C0C0), m_timer(new QTimer(this))
{
    setClosable(false);
    setWindowTitle(QStringLiteral("  About Vimbo!"));
    setWindowIcon(pictures::windowIcon());
    client()->setFont(fonts::font("MS Sans Serif", 12, true, false, client()->font()));
    buildControls(client(), sobreRows);
    // The animation is decoration; the information sign is what a screen reader tells.
    for (int n : {1, 3, 4, 5})
        setDecorative(image(n));
    for (int n = 3; n <= 5; ++n)
        image(n)->setPicture(pictures::aboutFrame(n - 3));
    image(2)->setPicture(pictures::informationSign());
    image(2)->setCursor(Qt::PointingHandCursor);
    image(2)->setAccessibleName(QStringLiteral("More information"));
    control(QStringLiteral("SSPanel2"))->setAccessibleName(QStringLiteral("Vimbo!"));

    connect(control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { registry::unload(this); });
    connect(image(2), &ImageBox::clicked, this,
            [] { common::message(QMessageBox::Information, informationText(), QStringLiteral("About Vimbo!")); });
    m_timer->setObjectName(QStringLiteral("Timer2"));
    m_timer->setInterval(700);
    connect(m_timer, &QTimer::timeout, this, &Sobre::Timer2_Timer);
    m_timer->start();
    fixSize();
}

ImageBox* Sobre::image(int n) const
{
    return control<ImageBox>(QStringLiteral("Image%1").arg(n));
}

void Sobre::load()
{
    centerform();
    setTopmost(true);
    image(1)->setPicture(image(3)->picture());
    setCursor(Qt::ArrowCursor);
    auto* ok = control<QPushButton>(QStringLiteral("Command1"));
    ok->setVisible(true);
    ok->setEnabled(true);
}

void Sobre::Timer2_Timer()
{
    const qint64 shown = image(1)->picture().cacheKey();
    for (int n = 3; n <= 5; ++n) {
        if (shown == image(n)->picture().cacheKey()) {
            image(1)->setPicture(image(n == 5 ? 3 : n + 1)->picture());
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
        "     The program is free of charge. You may copy it and pass it on to others, unchanged and without "
        "asking any money for it. It is a desktop application for personal practice.");
    const QString part3 = QStringLiteral(
        "     Remarks and suggestions are welcome, and so is a short note that you simply use the program. "
        "Please write to:");
    const QString part4 = QString(49, u' ') + QStringLiteral("vimbo@example.org");
    return part1 + nl + nl + part2 + nl + nl + part3 + nl + part4;
}
