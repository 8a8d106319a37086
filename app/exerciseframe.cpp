// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exerciseframe.h"

#include "app/feedback.h"
#include "app/registry.h"
#include "common/values.h"
#include "speech/readaloud.h"
#include "widgets/announcer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace {

// Builds and runs what the exercise windows have in common, from a FrameSpec: the Options menu,
// the help, exit and Char buttons, six numbered buttons that lead to the exercises, and the panel
// of letter keys. The constructor creates and connects these; loadFrame() then fixes the size,
// centres the window and sets its title. Whether Read aloud is on is kept in one shared object,
// which the menu only mirrors. Showing the help or the keys ends by handing the keyboard back to
// the box that focusBox() names.
const char* const helpSecondParagraph =
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click "
    "the \"Char\" button. If you want that information to desappear, click again.";

constexpr int goToLefts[6] = {6360, 6840, 7320, 7800, 8280, 8760};
constexpr FontSpec goToFont{"MS Sans Serif", 13.5, true};
constexpr const char* goToCaptions[6] = {"&1", "&2", "&3", "&4", "&5", "&6"};
constexpr const char* goToAccessibleNames[6] = {"Go to exercise 1", "Go to exercise 2", "Go to exercise 3",
                                                "Go to exercise 4", "Go to exercise 5", "Go to exercise 6"};

// The key panel of every frame: one line, centred both ways.
ControlRow keyPanelRow(const FrameSpec& frame)
{
    ControlRow row = frame.keyPanel;
    row.flags |= Flag::Middle | Flag::OneLine;
    row.accessibleDescription = "Hungarian letter keys";
    return row;
}

} // namespace

// Null, disabled and hidden boxes are refused, and so is a locked text box, although it could take
// the focus. A widget that is not a TextBox needs only to be enabled and not hidden.
bool canTakeFocusBack(const QWidget* box)
{
    if (!box || !box->isEnabled() || box->isHidden())
        return false;
    const auto* textBox = qobject_cast<const TextBox*>(box);
    return !textBox || !textBox->isLocked();
}

ExerciseWindow::ExerciseWindow(const FrameSpec& frame)
    : Form(QString::fromLatin1(frame.name), frame.size, frame.background), m_frame(frame)
{
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    m_ontop = options->addAction(QStringLiteral("On&Top"));
    m_ontop->setObjectName(QStringLiteral("mnuOntop"));
    m_ontop->setCheckable(true);
    connect(m_ontop, &QAction::triggered, this, [this] {
        // The click itself must not flip the mark: the handler decides from the mark it finds.
        m_ontop->setChecked(!m_ontop->isChecked());
        mnuOntop_Click();
    });
    m_speak = options->addAction(QStringLiteral("&Read aloud"));
    m_speak->setObjectName(QStringLiteral("mnuSpeak"));
    m_speak->setCheckable(true);
    connect(m_speak, &QAction::triggered, this, &ExerciseWindow::mnuSpeak_Click);
    // Why Read aloud cannot be switched on is its tip, which the menu shows.
    options->setToolTipsVisible(true);
    // The shared object reports to each window that is connected, so a switch made elsewhere
    // reaches this menu too.
    connect(&speech::ReadAloud::instance(), &speech::ReadAloud::changed, this, &ExerciseWindow::showReadAloud);
    // The signal tells only of later changes, so the present state is fetched once here.
    showReadAloud();
    // F1 is exercise 6's hint; F5 reads the item on show again.
    auto* again = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(again, &QShortcut::activated, this, [this] { readAloud(spokenItem()); });

    m_ui.help = builder().build<QPushButton>(frame.help);
    m_ui.exit = builder().build<QPushButton>(frame.exit);
    m_ui.goToLabel = builder().build<QLabel>(frame.goToLabel);
    for (int i = 0; i < 6; ++i) {
        const int exercise = i + 1;
        // The flags are copied for each button, and Disabled is set only on the window's own
        // exercise, so it is cleared on the others even if goToFlags holds it. Tab places count up
        // from goToTab: with 10, the button of exercise 3 (i = 2) gets 12, while 0 leaves all six
        // in order of creation.
        const ControlRow row{.name = frame.goToNames[size_t(i)],
                             .kind = Kind::Button,
                             .rect = twips(goToLefts[i], 0, 495, 495),
                             .text = goToCaptions[i],
                             .font = goToFont,
                             .flags = Flags(frame.goToFlags).setFlag(Flag::Disabled, frame.ownExercise == exercise),
                             .tab = frame.goToTab > 0 ? frame.goToTab + i : 0,
                             .accessibleName = goToAccessibleNames[i]};
        QPushButton* button = builder().build<QPushButton>(row);
        m_ui.goTo[size_t(i)] = button;
        // An exercise in switchesBetween gets no click handler here; goToButton() hands out its
        // button.
        if (!frame.switchesBetween.has(exercise))
            connect(button, &QPushButton::clicked, this, [this, exercise] { registry::openExercise(this, exercise); });
    }
    m_ui.charButton = builder().build<QPushButton>(frame.charButton);
    m_ui.keyPanel = builder().build<QLabel>(keyPanelRow(frame));

    connect(m_ui.help, &QPushButton::clicked, this, &ExerciseWindow::showHelp);
    connect(m_ui.exit, &QPushButton::clicked, this, &ExerciseWindow::exitWindow);
    connect(m_ui.charButton, &QPushButton::clicked, this, &ExerciseWindow::toggleKeys);
    m_announcer = new Announcer(client());
    m_announcer->setObjectName(QStringLiteral("announcer"));
}

void ExerciseWindow::announce(const QString& text)
{
    m_announcer->announce(text);
}

QPushButton* ExerciseWindow::goToButton(int exercise) const
{
    if (exercise < 1 || exercise > 6)
        return nullptr;
    return m_ui.goTo[size_t(exercise - 1)];
}

void ExerciseWindow::loadFrame()
{
    fixSize({m_ui.keyPanel}); // Char shows the key panel
    centerform();
    // The handler flips the mark it finds, which is still off in a window just constructed, so
    // this call turns OnTop on.
    if (m_frame.topmostAtLoad)
        mnuOntop_Click();
    if (m_frame.titleSuffix && *m_frame.titleSuffix)
        setWindowTitle(common::apptitle + QString::fromUtf8(m_frame.titleSuffix));
}

// Window state and mark change together. setChecked() does not emit triggered, so setting the mark
// cannot call this handler again.
void ExerciseWindow::mnuOntop_Click()
{
    if (!m_ontop->isChecked()) {
        setTopmost(true);
        m_ontop->setChecked(true);
    } else {
        setTopmost(false);
        m_ontop->setChecked(false);
    }
}

// Qt has already flipped the mark by the time this runs, so it is set again from the real state
// afterwards.
void ExerciseWindow::mnuSpeak_Click(bool on)
{
    speech::ReadAloud::instance().setOn(on);
    showReadAloud(); // the switch may have stayed as it was
}

void ExerciseWindow::showReadAloud()
{
    const speech::ReadAloud& readAloud = speech::ReadAloud::instance();
    m_speak->setChecked(readAloud.isOn());
    m_speak->setEnabled(readAloud.canBeSwitchedOn());
    // An empty reason means there is nothing to explain: the status tip then describes the command
    // instead.
    const QString reason = speech::unavailableReason(readAloud.availability());
    m_speak->setStatusTip(
        reason.isEmpty() ? QStringLiteral("Reads the Hungarian aloud; F5 reads the item on show again.") : reason);
    m_speak->setToolTip(reason);
}

void ExerciseWindow::readAloud(const QString& text)
{
    speech::ReadAloud::instance().say(text);
}

void ExerciseWindow::exitWindow()
{
    if (m_frame.exitEndsProgram)
        registry::endProgram();
    else
        registry::open(this, QStringLiteral("alap"));
}

void ExerciseWindow::showHelp()
{
    const QString text = QString::fromUtf8(m_frame.helpFirstParagraph) + common::newline + common::newline +
                         QString::fromUtf8(helpSecondParagraph);
    common::message(QMessageBox::Information, text);
    returnFocus();
}

void ExerciseWindow::toggleKeys()
{
    // isHidden() tells the panel's own state, whether or not the window is on the screen, so this
    // line flips it and the test below sees the new state.
    m_ui.keyPanel->setVisible(m_ui.keyPanel->isHidden());
    returnFocus();
    // The keys are read out as they are shown, after the box the keyboard goes back to.
    if (!m_ui.keyPanel->isHidden())
        announce(m_ui.keyPanel->text());
}

// If focusBox() gives null or a box that is refused, the focus stays where it is.
void ExerciseWindow::returnFocus()
{
    QWidget* box = focusBox();
    if (canTakeFocusBack(box))
        box->setFocus();
}

// Puts a finished run back to its starting point after the message. next may be null, for a window
// without such a button; start must not be.
void ExerciseWindow::endRun(QMessageBox::Icon icon, const QString& text, QPushButton* start,
                            const QString& startCaption, QPushButton* next)
{
    common::message(icon, text);
    if (next)
        next->setEnabled(false);
    // Enabling comes before setFocus(), since a disabled button cannot take the focus.
    start->setEnabled(true);
    start->setText(startCaption);
    start->setFocus();
}
