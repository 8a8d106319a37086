// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex5/tevu5.h"

#include "app/feedback.h"
#include "app/fonts.h"
#include "app/gapbox.h"
#include "common/gapcolours.h"
#include "common/gapcontext.h"
#include "common/hungariankey.h"
#include "common/values.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace {

constexpr FontSpec buttonFont{"MS Sans Serif", 9.75, true};
const QString whoseStory = QStringLiteral("Whose story:");
const QByteArray keyPanelText = common::keyPanelText(0).toUtf8();

const FrameSpec frame{
    .name = "tevu5",
    .size = {9240, 5880},
    .background = 0x00F0F0F0,
    .titleSuffix = ": 5.",
    .topmostAtLoad = true,
    .help = frameButton("Command9", twips(2160, 0, 1095, 495), "&Help", 21),
    .exit = frameButton("Command3", twips(3240, 0, 1095, 495), "&Exit", 19),
    .goToLabel = {.name = "Label4",
                  .rect = twips(4440, 120, 1935, 375),
                  .text = "Go to exercise:",
                  .font = {"Arial", 12, true},
                  .flags = Flag::Transparent | Flag::AlignCenter},
    .charButton = frameButton("Command10", twips(240, 4920, 975, 495), "&Char", 22),
    .keyPanel = {.name = "Label3",
                 .rect = twips(240, 5400, 8895, 375),
                 .text = keyPanelText.constData(),
                 .font = {"Times New Roman", 13.5, true},
                 .fore = 0x00C0FFFF,
                 .back = 0x00404040,
                 .flags = Flag::Hidden | Flag::Border | Flag::AlignCenter},
    .goToNames = {"Command5", "Command6", "Command7", "Command8", "Command11", "Command12"},
    .goToTab = 50,
    .ownExercise = 5,
    .helpFirstParagraph = "Click the \"Start\" button and put your solution in any of the gaps. Then press the "
                          "\"Enter\" key. Go on.",
};

// The story pieces read as plain text on the window's colour; the gaps are framed, in bold, on
// the open colour of the kind "al".
constexpr FontSpec pieceFont{"Times New Roman", 12, false};
constexpr FontSpec gapFont{"Times New Roman", 12, true};
constexpr quint32 pieceBack = 0x00F0F0F0;
constexpr quint32 gapBack = 0x00BBC0FF;

// The Tab key goes through the gaps first, then the buttons and the person, then the pieces of
// the story, and last the go-to buttons.
constexpr int gapTab = 1;
constexpr int pieceTab = 24;

constexpr ControlRow piece(int index, int left, int top, int width, const char* text, Flags flags)
{
    return {.name = "Text2",
            .index = index,
            .kind = Kind::TextBox,
            .rect = twips(left, top, width, 420),
            .text = text,
            .font = pieceFont,
            .fore = 0x00000000,
            .back = pieceBack,
            .flags = flags,
            .tab = pieceTab + index,
            .bind = at<&Tevu5Controls::pieces>};
}

const std::vector<QByteArray> gapNames = numbered("Gap %1 of %2", ex5::gapCount);

ControlRow gapBox(int index, int left, int top, int width, int height, const char* text, Flags flags)
{
    return {.name = "Text1",
            .index = index,
            .kind = Kind::TextBox,
            .rect = twips(left, top, width, height),
            .text = text,
            .font = gapFont,
            .back = gapBack,
            .flags = Flag::Border | flags,
            .tab = gapTab + index,
            .accessibleName = gapNames[size_t(index)].constData(),
            .bind = at<&Tevu5Controls::gaps>};
}

constexpr Flags fixedPiece = Flag::Locked | Flag::MultiLine;

// The story in reading order, row by row, then the window's own controls. The frame around
// the story is four lines three pixels wide, centred on the corners (120, 1080) and (9120, 4560).
const ControlRow rows[] = {
    piece(0, 240, 1200, 1695, "Miklósék meghív", fixedPiece | Flag::AlignRight),
    gapBox(0, 1920, 1200, 615, 420, "", {}),
    piece(1, 2520, 1200, 4215, "a barátaikat egy étterembe. Először otthon", Flag::MultiLine | Flag::AlignCenter),
    gapBox(1, 6840, 1200, 975, 420, "iszik\r\n", Flag::MultiLine | Flag::AlignCenter),
    piece(2, 7920, 1200, 1095, "egy pohár\r\n", fixedPiece),

    piece(3, 240, 1680, 2175, " konyakot, és beszélget\r\n", fixedPiece | Flag::AlignCenter),
    gapBox(2, 2400, 1680, 615, 420, "", Flag::MultiLine),
    piece(4, 3120, 1680, 1695, "egy kicsit. Gyalog", Flag::Locked | Flag::AlignCenter),
    gapBox(3, 4920, 1680, 1095, 405, "megy\r\n", Flag::MultiLine | Flag::AlignCenter),
    piece(5, 6120, 1680, 2895, "az étterembe; Laci is a ház előtt", Flag::Locked | Flag::AlignRight),

    piece(6, 240, 2160, 615, "hagy\r\n", fixedPiece | Flag::AlignRight),
    gapBox(4, 840, 2160, 495, 420, "", Flag::MultiLine),
    piece(7, 1440, 2160, 3855, "a kocsiját. A pincér az asztalukhoz vezet\r\n", fixedPiece | Flag::AlignRight),
    gapBox(5, 5280, 2160, 615, 420, "", Flag::MultiLine),
    piece(8, 6000, 2160, 1215, " őket. Leül\r\n", fixedPiece | Flag::AlignRight),
    gapBox(6, 7200, 2160, 495, 420, "", Flag::MultiLine),
    piece(9, 7800, 2160, 735, ", és kér\r\n", fixedPiece | Flag::AlignRight),
    gapBox(7, 8520, 2160, 495, 420, "", Flag::MultiLine),

    piece(10, 360, 2640, 2895, " az étlapot. Miklós halászlét kér\r\n", fixedPiece | Flag::AlignRight),
    gapBox(8, 3240, 2640, 615, 420, "", Flag::MultiLine),
    piece(11, 3960, 2640, 2175, ", Laci egy levest választ\r\n", fixedPiece | Flag::AlignRight),
    gapBox(9, 6120, 2640, 495, 420, "", Flag::MultiLine),
    piece(12, 6720, 2640, 1695, ", mert nem szeret\r\n", fixedPiece | Flag::AlignRight),
    gapBox(10, 8400, 2640, 615, 420, "", Flag::MultiLine),

    piece(13, 360, 3120, 4335, "a halászlét. Márta pedig a franciasalátát választ\r\n", fixedPiece | Flag::AlignRight),
    gapBox(11, 4680, 3120, 735, 420, "", Flag::MultiLine),
    piece(14, 5520, 3120, 1215, ". Utána húst\r\n", fixedPiece | Flag::AlignRight),
    gapBox(12, 6840, 3120, 855, 420, "eszik\r\n", Flag::MultiLine | Flag::AlignCenter),
    piece(15, 7800, 3120, 1215, ", és bort\r\n", fixedPiece),

    gapBox(13, 360, 3600, 855, 420, "iszik\r\n", Flag::MultiLine | Flag::AlignCenter),
    piece(16, 1320, 3600, 1215, ". Miklós kér\r\n", fixedPiece | Flag::AlignRight),
    gapBox(14, 2520, 3600, 615, 420, "", Flag::MultiLine),
    piece(17, 3120, 3600, 5415, "a számlát. Fizet, és majdnem kétszáz forint borravalót ad\r\n",
          fixedPiece | Flag::AlignRight),
    gapBox(15, 8520, 3600, 495, 420, "", Flag::MultiLine),

    piece(20, 240, 4080, 1215, "a pincérnek.\r\n", fixedPiece | Flag::AlignRight),

    {.name = "Label2",
     .rect = twips(240, 720, 5175, 375),
     .text = "5.  Fill in the gaps:",
     .fore = 0x00000000,
     .flags = Flag::Transparent,
     .bind = to<&Tevu5Controls::heading>},
    {.name = "Combo1",
     .kind = Kind::ComboBox,
     .rect = twips(4560, 600, 2295, 420),
     .text = "Miklósék",
     .back = 0x0000C000,
     .tab = 23,
     .accessibleName = "Whose story",
     .accessibleDescription = "Miklósék, mi or ti; the story changes at Start",
     .bind = to<&Tevu5Controls::person>},
    {.name = "Line1", .kind = Kind::Line, .rect = twips(105, 1065, 9045, 45)},
    {.name = "Line2", .kind = Kind::Line, .rect = twips(9105, 1065, 45, 3525)},
    {.name = "Line3", .kind = Kind::Line, .rect = twips(105, 4545, 9045, 45)},
    {.name = "Line4", .kind = Kind::Line, .rect = twips(105, 1065, 45, 3525)},
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(0, 0, 1095, 495),
     .text = "&Start",
     .font = buttonFont,
     .tab = 17,
     .bind = to<&Tevu5Controls::start>},
    {.name = "Command4",
     .kind = Kind::Button,
     .rect = twips(1080, 0, 1095, 495),
     .text = "S&olution",
     .font = buttonFont,
     .tab = 18,
     .bind = to<&Tevu5Controls::solution>},
    {.name = "Command2",
     .kind = Kind::Button,
     .rect = twips(4080, 4800, 1095, 495),
     .text = "&Next",
     .font = buttonFont,
     .flags = Flag::Disabled,
     .tab = 20,
     .bind = to<&Tevu5Controls::next>},
};

} // namespace

Tevu5::Tevu5() : ExerciseWindow(frame), m_run(common::selector)
{
    client()->setFont(fonts::font("MS Sans Serif", 12, true, false, client()->font()));
    builder().build(rows, ui);
    builder().chainTabOrder();
    setDefaultButton(ui.next);

    for (int i = 0; i <= ex5::Tevu5Run::lastgap; ++i) {
        TextBox* box = gap(i);
        box->setKeyTable(common::hungariankey);
        connect(box, &TextBox::gotFocus, this, [this, i] { Text1_GotFocus(i); });
    }
    // On Linux Qt names a combo box by the text in it, and a screen reader reads it by its label:
    // this one labels the person box for the ear alone ("Whose story: Miklósék").
    auto* personLabel = new QLabel(whoseStory, client());
    personLabel->setObjectName(QStringLiteral("personLabel"));
    personLabel->setBuddy(ui.person);
    personLabel->adjustSize();
    personLabel->hide();
    connect(ui.start, &QPushButton::clicked, this, &Tevu5::Command1_Click);
    connect(ui.next, &QPushButton::clicked, this, &Tevu5::Command2_Click);
    connect(ui.solution, &QPushButton::clicked, this, &Tevu5::Command4_Click);

    // The person changes only when an item is picked from the list (with the mouse or Enter in
    // the list, the arrow keys or the wheel); text typed into the field that happens to match
    // an item is no pick, though the combo reports both alike. The combo's own filters on its
    // list are installed first, so ours sees each event before the combo acts on it.
    QAbstractItemView* list = ui.person->view();
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    ui.person->installEventFilter(this);
    ui.person->lineEdit()->installEventFilter(this);
    connect(ui.person, &QComboBox::activated, this, [this] {
        if (std::exchange(m_listPick, false))
            Combo1_Click();
    });
}

void Tevu5::load()
{
    loadFrame();
    for (int person = 0; person < ex5::personCount; ++person)
        ui.person->addItem(QString::fromUtf8(ex5::personName(person)));
    ui.person->setEditText(QString::fromUtf8(ex5::personName(0)));
    common::setpalette();
    ui.heading->setText(ex5::heading);
    for (int i = 0; i <= ex5::Tevu5Run::lastgap; ++i)
        showGap(i, false);
    describeGaps();
    // The window opens with the keyboard on Start: a gap that got it would become the current gap,
    // which is what the last window left in the selector until a gap is entered.
    ui.start->setFocus();
}

QWidget* Tevu5::focusBox() const
{
    return currentGap();
}

std::optional<short> Tevu5::selectorLeft() const
{
    return short(m_run.curgap());
}

// A gap shows the state the run gives it.
void Tevu5::showGap(int index, bool describe)
{
    switch (m_run.state(index)) {
    case ex5::GapState::Waiting:
        gap(index)->setLocked(true);
        break;
    case ex5::GapState::Open:
        common::showGap(gap(index), true, ex5::gapKind);
        break;
    case ex5::GapState::Closed:
        common::showGap(gap(index), false, ex5::gapKind);
        break;
    }
    if (describe)
        describeGap(index, story());
}

// The story in reading order as it stands, the gaps by number.
QList<common::TextPiece> Tevu5::story() const
{
    QList<common::TextPiece> text;
    for (const ControlRow& row : rows) {
        if (qstrcmp(row.name, "Text1") == 0)
            text.append({{}, row.index});
        else if (qstrcmp(row.name, "Text2") == 0)
            text.append({ui.pieces[size_t(row.index)]->text()});
    }
    return text;
}

// A screen reader gives each gap with the words around it, and says when it has been answered.
void Tevu5::describeGap(int index, const QList<common::TextPiece>& text)
{
    const bool right = m_run.state(index) == ex5::GapState::Closed;
    gap(index)->setAccessibleDescription(common::gapDescription(text, index, right));
}

// Every gap, from one reading of the story.
void Tevu5::describeGaps()
{
    const QList<common::TextPiece> text = story();
    for (int i = 0; i <= ex5::Tevu5Run::lastgap; ++i)
        describeGap(i, text);
}

// Read aloud reads a gap answered right as it stands, and any other gap as Start fills it.
speech::GapReader Tevu5::gapReader() const
{
    return [this](int index) {
        const QString start = ex5::gapstartTexts()[size_t(ex5::gapIndex(index))];
        const bool answered = m_run.state(index) == ex5::GapState::Closed;
        return speech::GapReading{answered ? gap(index)->text() : start, !start.isEmpty()};
    };
}

QString Tevu5::spokenItem() const
{
    if (!ui.next->isEnabled())
        return {};
    return speech::gapSentence(story(), m_run.curgap(), gapReader());
}

void Tevu5::focusGap(int index)
{
    gap(index)->setFocus();
    // The box reports the focus only in the active window; the gap is current all the same.
    Text1_GotFocus(index);
}

void Tevu5::Text1_GotFocus(int index)
{
    m_run.enterGap(index);
    gap(index)->moveCaretToEnd();
}

bool Tevu5::eventFilter(QObject* watched, QEvent* event)
{
    const bool field = watched == ui.person || watched == static_cast<QObject*>(ui.person->lineEdit());
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (watched == ui.person->view()->viewport())
            m_listPick = ui.person->view()->isVisible();
        break;
    case QEvent::Wheel:
        if (watched == ui.person)
            m_listPick = true;
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // The list takes Enter already as a shortcut, before the key itself arrives.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == ui.person->view())
            m_listPick = (key == Qt::Key_Return || key == Qt::Key_Enter) && ui.person->view()->isVisible();
        else if (field && event->type() == QEvent::KeyPress)
            m_listPick = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        break;
    }
    case QEvent::FocusOut:
        if (field)
            m_listPick = false;
        break;
    default:
        break;
    }
    return ExerciseWindow::eventFilter(watched, event);
}

void Tevu5::Combo1_Click()
{
    m_run.pickPerson(ui.person->currentText());
    ui.start->setEnabled(true);
    ui.start->setFocus();
    // The keyboard leaves the person box before a screen reader says what was picked: it is
    // told along with Start, and in a run so is the current gap, judged now for that person.
    QString told = whoseStory + u' ' + ui.person->currentText();
    if (ui.next->isEnabled()) {
        const TextBox* current = currentGap();
        told += QStringLiteral(". ") +
                common::gapTold(current->accessibleName(), current->text(), current->accessibleDescription());
    }
    announce(told);
}

void Tevu5::Command1_Click()
{
    m_run.start();
    for (int i = 0; i <= ex5::Tevu5Run::lastgap; ++i) {
        gap(i)->setText(m_run.gapstart(i));
        showGap(i, false);
    }
    for (int piece : ex5::personPieces)
        ui.pieces[size_t(piece)]->setText(m_run.personText(piece));
    describeGaps(); // the pieces next to a gap may tell another person now
    ui.start->setEnabled(false);
    ui.next->setEnabled(true);
    focusGap(0);
}

void Tevu5::sp(const QString& what)
{
    TextBox* box = currentGap();
    const QString squeezed = ex5::sp(box->text(), what);
    if (squeezed != box->text())
        box->setText(squeezed);
}

void Tevu5::Command2_Click()
{
    sp(QStringLiteral("  "));
    const int current = m_run.curgap();
    const bool right = m_run.isRight(current, gap(current)->text());
    if (!m_run.isOpen(current))
        dodo();
    else if (right)
        Oke();
    else
        Hiba();
}

void Tevu5::Oke()
{
    const bool complete = m_run.gapright();
    showGap(m_run.curgap());
    readAloud(speech::gapSentence(story(), m_run.curgap(), gapReader()));
    if (complete) {
        endRun(QMessageBox::Critical, ex5::msgCompleted, ui.start, common::captionRestart, ui.next);
        return;
    }
    dodo();
}

void Tevu5::Hiba()
{
    common::beep();
    common::message(QMessageBox::Warning, common::msgwrong);
    focusGap(m_run.curgap());
}

void Tevu5::dodo()
{
    const std::optional<int> next = m_run.nextOpenGap();
    if (next)
        focusGap(*next);
}

void Tevu5::Command4_Click()
{
    const int current = m_run.curgap();
    if (!m_run.isOpen(current))
        return;
    const QString key = m_run.gapkey(current);
    readAloud(speech::gapWord(story(), current, gapReader(), key));
    common::message(QMessageBox::Warning, common::solutionPrefix + key);
    focusGap(current);
}
