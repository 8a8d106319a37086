#include "app/exerciseframe.h"

#include "app/registry.h"
#include "common/feedback.h"
#include "common/values.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

const char* const helpSecondParagraph =
    "If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click "
    "the \"Char\" button. If you want that information to desappear, click again.";

constexpr int goToLefts[6] = {6360, 6840, 7320, 7800, 8280, 8760};
constexpr FontSpec goToFont{"MS Sans Serif", 13.5, true};

const char* windowOf(int exercise)
{
    switch (exercise) {
    case 1:
        return "tevu1";
    case 5:
        return "tevu5";
    case 6:
        return "tevu6";
    default:
        return "tevu2";
    }
}

} // namespace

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

    auto* help = qobject_cast<QPushButton*>(buildControl(client(), frame.help));
    auto* exit = qobject_cast<QPushButton*>(buildControl(client(), frame.exit));
    buildControl(client(), frame.goToLabel);
    for (int i = 0; i < 6; ++i) {
        const QByteArray caption = "&" + QByteArray::number(i + 1);
        const ControlRow row{.name = frame.goToNames[size_t(i)],
                             .kind = Kind::Button,
                             .rect = twips(goToLefts[i], 0, 495, 495),
                             .text = caption.constData(),
                             .font = goToFont,
                             .flags = frame.ownExercise == i + 1 ? unsigned(Disabled) : unsigned(NoFlags)};
        auto* button = qobject_cast<QPushButton*>(buildControl(client(), row));
        button->setAccessibleName(QStringLiteral("Go to exercise %1").arg(i + 1));
        connect(button, &QPushButton::clicked, this, [this, i] { goTo(i + 1); });
    }
    auto* keys = qobject_cast<QPushButton*>(buildControl(client(), frame.charButton));
    auto* panel = qobject_cast<QLabel*>(buildControl(client(), frame.keyPanel));
    panel->setAlignment(Qt::AlignCenter);
    panel->setWordWrap(false);
    panel->setAccessibleDescription(QStringLiteral("Hungarian letter keys"));

    connect(help, &QPushButton::clicked, this, &ExerciseWindow::showHelp);
    connect(exit, &QPushButton::clicked, this, &ExerciseWindow::exitWindow);
    connect(keys, &QPushButton::clicked, this, &ExerciseWindow::toggleKeys);
}

QPushButton* ExerciseWindow::goToButton(int exercise) const
{
    if (exercise < 1 || exercise > 6)
        return nullptr;
    return control<QPushButton>(QString::fromLatin1(m_frame.goToNames[size_t(exercise - 1)]));
}

void ExerciseWindow::loadFrame()
{
    fixSize();
    centerform();
    if (m_frame.topmostAtLoad)
        mnuOntop_Click();
    if (m_frame.titleSuffix && *m_frame.titleSuffix)
        setWindowTitle(common::apptitle + QString::fromUtf8(m_frame.titleSuffix));
}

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

void ExerciseWindow::goTo(int exercise)
{
    if (exercise == m_frame.ownExercise)
        return;
    if (switchesInside(exercise)) {
        switchExercise(exercise);
        return;
    }
    const bool toTevu2 = exercise >= 2 && exercise <= 4;
    registry::open(this, QString::fromLatin1(windowOf(exercise)),
                   toTevu2 ? std::optional<short>(short(exercise)) : std::nullopt);
}

void ExerciseWindow::exitWindow()
{
    if (m_frame.ownExercise == 1) {
        registry::endProgram();
        return;
    }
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
    QWidget* panel = control(QString::fromLatin1(m_frame.keyPanel.name));
    panel->setVisible(panel->isHidden());
    returnFocus();
}

void ExerciseWindow::returnFocus()
{
    QWidget* box = focusBox();
    if (canTakeFocusBack(box))
        box->setFocus();
}
