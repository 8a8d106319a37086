// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercises/ex6/tevu6.h"

#include "app/feedback.h"
#include "app/fonts.h"
#include "common/gapcontext.h"
#include "common/hungariankey.h"
#include "common/values.h"
#include "widgets/colours.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

constexpr FontSpec buttonFont{"MS Sans Serif", 9.75, true};
const QByteArray keyPanelText = common::keyPanelText(1).toUtf8();

const FrameSpec frame{
    .name = "tevu6",
    .size = {9210, 5820},
    .background = 0x00E0E0E0,
    .titleSuffix = ": 6.",
    .topmostAtLoad = true,
    .help = frameButton("Command4", twips(1200, 0, 975, 495), "&Help", 25),
    .exit = frameButton("Command3", twips(3240, 0, 975, 495), "&Exit", 24),
    .goToLabel = {.name = "Label4",
                  .rect = twips(4320, 120, 2055, 375),
                  .text = "Go to exercise:",
                  .font = {"MS Sans Serif", 12, true},
                  .flags = Flag::Transparent | Flag::AlignCenter},
    .charButton = frameButton("Command11", twips(120, 5040, 735, 495), "&Char", 32),
    .keyPanel = {.name = "Label6",
                 .rect = twips(120, 5520, 8895, 375),
                 .text = keyPanelText.constData(),
                 .font = {"MS Sans Serif", 12, true},
                 .fore = 0x00000040,
                 .back = 0x00FFFFFF,
                 .flags = Flag::Hidden | Flag::Border | Flag::AlignCenter},
    .goToNames = {"Command12", "Command5", "Command6", "Command10", "Command7", "Command2"},
    .goToTab = 26,
    .ownExercise = 6,
    .helpFirstParagraph = "Click the \"Start\" button and put your solution in the first (in any) text field. Then "
                          "press the \"Enter\" key. Go on.",
};

constexpr Flags left = {};
constexpr Flags right = Flag::AlignRight;
constexpr Flags centre = Flag::AlignCenter;
constexpr int boxHeight = 420;
constexpr quint32 white = 0x00FFFFFF;
// The gaps' light greyish pink, from load on.
constexpr quint32 gapBackground = 0x00C0C0D0;

// A fixed piece of the text: it can neither take the focus nor change, and shows greyed.
constexpr ControlRow piece(int top, int index, int boxLeft, int width, Flags alignment, const char* text)
{
    return {.name = "Text1",
            .index = index,
            .kind = Kind::TextBox,
            .rect = twips(boxLeft, top, width, boxHeight),
            .text = text,
            .font = {"MS Sans Serif", 12, false},
            .back = white,
            .flags = Flag::Disabled | Flag::MultiLine | Flag::Border | alignment};
}

// The Tab order: Start; the gaps; the wrap button; Exit and Help; the go-to buttons, Char, Next,
// Solution.
constexpr int gapTab = 2;

const std::vector<QByteArray> gapNames = numbered("Gap %1 of %2", ex6::gapCount);

// A gap, in the window's font.
ControlRow gapBox(int top, int index, int boxLeft, int width, Flags alignment)
{
    return {.name = "Text2",
            .index = index,
            .kind = Kind::TextBox,
            .rect = twips(boxLeft, top, width, boxHeight),
            .back = gapBackground, // the colour they have from load on
            .flags = Flag::MultiLine | Flag::Border | alignment,
            .tab = gapTab + index,
            .accessibleName = gapNames[size_t(index)].constData(),
            .bind = at<&Tevu6Controls::gaps>};
}

// The reading text row by row, then the window's own buttons and label.
const ControlRow rows[] = {
    piece(960, 0, 120, 1215, right, "A magyar"),
    gapBox(960, 0, 1320, 615, left),
    piece(960, 1, 1920, 7215, centre, "szeretnek jól enni és inni. Általában egy nap háromszor esznek:"),

    piece(1440, 2, 120, 1815, right, "reggel reggeliz"),
    gapBox(1440, 1, 1920, 735, left),
    piece(1440, 3, 2640, 1815, right, ", délben ebédel"),
    gapBox(1440, 2, 4440, 615, left),
    piece(1440, 4, 5040, 2175, right, ", és este vacsoráz"),
    gapBox(1440, 3, 7200, 735, left),
    piece(1440, 5, 7920, 1215, left, ". A reggeli"),

    piece(1920, 6, 120, 3495, right, "kenyér, zsemle vagy kifli vajjal,"),
    gapBox(1920, 4, 3600, 1335, centre),
    piece(1920, 7, 4920, 615, right, ", sajt"),
    gapBox(1920, 5, 5520, 495, left),
    piece(1920, 8, 6000, 255, centre, ","),
    gapBox(1920, 6, 6240, 1455, centre),
    piece(1920, 9, 7680, 1455, left, ". A felnőttek"),

    piece(2400, 10, 120, 1215, right, "tejeskávé"),
    gapBox(2400, 7, 1320, 615, left),
    piece(2400, 11, 1920, 735, centre, "vagy"),
    gapBox(2400, 8, 2640, 975, centre),
    piece(2400, 12, 3600, 1815, right, ", a gyerekek tej"),
    gapBox(2400, 9, 5400, 615, left),
    piece(2400, 13, 6000, 1455, right, "vagy kakaó"),
    gapBox(2400, 10, 7440, 615, left),
    piece(2400, 14, 8040, 1095, centre, "isznak."),

    piece(2880, 16, 120, 3255, right, "Ebédre általában levest esz"),
    gapBox(2880, 11, 3360, 735, left),
    piece(2880, 15, 4080, 1695, right, ", húst krumpli"),
    gapBox(2880, 12, 5760, 495, left),
    piece(2880, 29, 6240, 255, centre, ","),
    gapBox(2880, 13, 6480, 1335, centre),
    piece(2880, 17, 7800, 1335, centre, "vagy főze-"),

    piece(3360, 18, 120, 495, right, "lék"),
    gapBox(3360, 14, 600, 735, left),
    piece(3360, 19, 1320, 3135, right, ", és utána egy kis sütemény"),
    gapBox(3360, 15, 4440, 735, left),
    piece(3360, 20, 5160, 1815, right, "vagy gyümölcs"),
    gapBox(3360, 16, 6960, 615, left),
    piece(3360, 21, 7560, 1575, left, ". Ebéd után"),

    piece(3840, 22, 120, 1215, right, "kávét isz"),
    gapBox(3840, 17, 1320, 615, left),
    piece(3840, 23, 1920, 4815, right, ". Este majdnem mindenki otthon vacsoráz"),
    gapBox(3840, 18, 6720, 615, left),
    piece(3840, 24, 7320, 1815, centre, ", kevés ember"),

    piece(4320, 25, 120, 1455, right, "jár étterem"),
    gapBox(4320, 19, 1560, 735, left),
    piece(4320, 26, 2280, 3735, right, ". Sok család este is meleget esz"),
    gapBox(4320, 20, 6000, 615, left),
    piece(4320, 27, 6600, 2415, centre, ", más családoknál hideg"),

    piece(4800, 28, 1080, 2295, right, "hideg vacsora van."),

    {.name = "Label1", .rect = twips(120, 600, 2535, 375), .text = "6. Fill in the gaps:", .flags = Flag::Transparent},
    {.name = "Command1",
     .kind = Kind::Button,
     .rect = twips(0, 0, 1215, 495),
     .text = "&Start",
     .font = buttonFont,
     .tab = 1,
     .bind = to<&Tevu6Controls::start>},
    {.name = "Command13",
     .kind = Kind::Button,
     .rect = twips(2160, 0, 1095, 495),
     .text = "Sol&ution",
     .font = buttonFont,
     .tab = 34,
     .bind = to<&Tevu6Controls::solution>},
    // Next sits under "&1": the user reaches it with Enter only.
    {.name = "Command8",
     .kind = Kind::Button,
     .rect = twips(6360, 120, 375, 375),
     .text = "&Next",
     .font = buttonFont,
     .flags = Flag::Lowered,
     .tab = 33,
     .bind = to<&Tevu6Controls::next>},
    // The wrap button lies past the right edge, under "&6": the user never sees it.
    {.name = "Command9",
     .kind = Kind::Button,
     .rect = twips(9120, 0, 135, 375),
     .flags = Flag::Lowered,
     .tab = gapTab + ex6::gapCount,
     .accessibleName = "Back to the first open gap",
     .bind = to<&Tevu6Controls::wrap>},
};

} // namespace

Tevu6::Tevu6() : ExerciseWindow(frame), m_run(common::answerchanged)
{
    client()->setFont(fonts::font("MS Sans Serif", 12, true, false, client()->font()));
    builder().build(rows, ui);
    builder().chainTabOrder();
    setDefaultButton(ui.next);

    for (int i = 0; i < ex6::gapCount; ++i) {
        TextBox* box = gap(i);
        box->setProperty("tag", QString::number(i));
        // Text is typed or pasted into a gap, never dragged between the boxes.
        box->setAcceptDrops(false);
        box->viewport()->setAcceptDrops(false);
        box->installEventFilter(this);
        connect(box, &TextBox::gotFocus, this, [this, box] { Text2_GotFocus(tagOf(box)); });
        connect(box, &TextBox::changed, this, &Tevu6::Text2_Change);
        connect(box, &TextBox::lostFocus, this, [this, box] {
            if (std::exchange(m_leaving, nullptr) == box)
                Text2_LostFocus();
        });
    }
    ui.wrap->installEventFilter(this);
    describeGaps();

    connect(ui.start, &QPushButton::clicked, this, &Tevu6::Command1_Click);
    connect(ui.next, &QPushButton::clicked, this, &Tevu6::Command8_Click);
    connect(ui.solution, &QPushButton::clicked, this, &Tevu6::Command13_Click);
}

Tevu6::~Tevu6()
{
    // The boxes outlive this part of the window while it is destroyed; they must not call back.
    for (TextBox* box : ui.gaps) {
        box->removeEventFilter(this);
        box->disconnect(this);
    }
    ui.wrap->removeEventFilter(this);
}

void Tevu6::load()
{
    putPresets();
    loadFrame();
}

QWidget* Tevu6::focusBox() const
{
    return gap(m_run.curgap());
}

int Tevu6::tagOf(const QObject* box)
{
    bool ok = false;
    const int tag = box->property("tag").toString().toInt(&ok);
    return ok ? tag : -1;
}

void Tevu6::putPresets()
{
    for (int i = 0; i < ex6::gapCount; ++i)
        gap(i)->setText(ex6::presetText(i)); // a box keeps its empty text without a change
}

void Tevu6::setGapBackground(TextBox* box)
{
    paintRole(box, QPalette::Base, gapBackground);
}

bool Tevu6::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.wrap && event->type() == QEvent::FocusIn)
        return Command9_GotFocus();
    if (event->type() == QEvent::KeyPress && tagOf(watched) >= 0) {
        Text2_KeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if (event->type() == QEvent::FocusOut && tagOf(watched) >= 0) {
        // A gap is left when another control of the window takes the focus; a menu, a message
        // box or another window taking the keyboard leaves the gap where it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool left =
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
        m_leaving = left ? static_cast<TextBox*>(watched) : nullptr;
    }
    return ExerciseWindow::eventFilter(watched, event);
}

// The reading text in its order, the gaps by number.
QList<common::TextPiece> Tevu6::readingText()
{
    QList<common::TextPiece> text;
    for (const ControlRow& row : rows) {
        if (qstrcmp(row.name, "Text2") == 0)
            text.append({{}, row.index});
        else if (qstrcmp(row.name, "Text1") == 0)
            text.append({QString::fromUtf8(row.text)});
    }
    return text;
}

// A screen reader gives each gap with the words around it, and says when it has been answered.
void Tevu6::describeGaps()
{
    const QList<common::TextPiece> text = readingText();
    for (int i = 0; i < ex6::gapCount; ++i)
        gap(i)->setAccessibleDescription(common::gapDescription(text, i, false));
}

// Read aloud reads a gap answered right as it stands, and any other gap as Start fills it.
speech::GapReader Tevu6::gapReader() const
{
    return [this](int index) {
        const QString preset = ex6::presetText(index);
        return speech::GapReading{m_run.isOpen(index) ? preset : gap(index)->text(), !preset.isEmpty()};
    };
}

QString Tevu6::spokenItem() const
{
    if (!m_run.running())
        return {};
    return speech::gapSentence(readingText(), m_run.curgap(), gapReader());
}

// The word that the current gap completes with its key.
QString Tevu6::spokenKey() const
{
    return speech::gapWord(readingText(), m_run.curgap(), gapReader(), m_run.key(m_run.curgap()));
}

void Tevu6::Command1_Click()
{
    if (m_run.isRestart()) {
        for (TextBox* box : ui.gaps) {
            box->setEnabled(true);
            setGapBackground(box);
            box->setText(QString());
        }
        putPresets();
        describeGaps();
    }
    m_run.start();
    for (TextBox* box : ui.gaps)
        box->setKeyTable(common::hungariankey);
    gap(0)->setFocus();
    ui.start->setEnabled(false);
}

void Tevu6::Text2_GotFocus(int index)
{
    if (m_run.enterGap(index))
        gap(index)->moveCaretToEnd();
}

void Tevu6::Text2_Change()
{
    m_run.noteChange();
}

void Tevu6::Text2_KeyDown(int key)
{
    if (m_run.running() && key == Qt::Key_F1) {
        readAloud(spokenKey());
        common::message(QMessageBox::Information, ex6::msgCorrectForm + m_run.key(m_run.curgap()));
    }
}

void Tevu6::Text2_LostFocus()
{
    judgeIfChanged();
}

void Tevu6::Command8_Click()
{
    judgeIfChanged();
}

void Tevu6::judgeIfChanged()
{
    // The judging may show a message box, whose event loop brings focus changes of its own:
    // none of them starts another judging.
    if (m_judging || !m_run.takeChange())
        return;
    const QScopedValueRollback judging(m_judging, true);
    if (m_run.isRight(gap(m_run.curgap())->text()))
        gapright();
    else
        gapwrong();
}

void Tevu6::gapright()
{
    const bool complete = m_run.gapright();
    gap(m_run.curgap())->setAccessibleDescription(common::gapDescription(readingText(), m_run.curgap(), true));
    readAloud(speech::gapSentence(readingText(), m_run.curgap(), gapReader()));
    // Disabling the gap that has the focus passes the focus on along the Tab order.
    gap(m_run.curgap())->setEnabled(false);
    if (!complete)
        return;
    // Next stays enabled, as it always is in this window.
    endRun(QMessageBox::Information, ex6::msgAccomplished, ui.start, common::captionRestart);
    m_run.finish();
    for (TextBox* box : ui.gaps)
        box->setKeyTable(nullptr);
}

void Tevu6::gapwrong()
{
    common::beep();
    common::message(QMessageBox::Critical, ex6::msgGapWrong);
}

// Tab, Shift+Tab or a gap disabled with the focus in it, where the wrap button would be next:
// the focus goes straight on to where the button sends it. A screen reader hears of the gap
// alone, and never of a button that had the focus already gone by the time it is read.
bool Tevu6::focusNextPrevChild(bool next)
{
    QWidget* from = focusWidget();
    QWidget* to = from;
    do
        to = to ? (next ? to->nextInFocusChain() : to->previousInFocusChain()) : nullptr;
    while (to && to != from && !(to->isVisible() && to->isEnabled() && (to->focusPolicy() & Qt::TabFocus)));
    // The gap being left may itself be the first open one; the button then takes the focus, and
    // decides once that gap has been judged.
    const std::optional<int> target = m_run.wrapTarget();
    if (to == ui.wrap && from != ui.wrap && target && gap(*target) != from) {
        gap(*target)->setFocus(Qt::TabFocusReason);
        return true;
    }
    return ExerciseWindow::focusNextPrevChild(next);
}

bool Tevu6::Command9_GotFocus()
{
    const std::optional<int> target = m_run.wrapTarget();
    if (!target)
        return false;
    gap(*target)->setFocus(Qt::TabFocusReason);
    return true;
}

void Tevu6::Command13_Click()
{
    if (!m_run.running())
        return;
    readAloud(spokenKey());
    common::message(QMessageBox::Warning, common::solutionPrefix + m_run.key(m_run.curgap()));
    if (TextBox* box = gap(m_run.curgap()); box->isEnabled())
        box->setFocus();
}
