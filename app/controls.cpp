// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/controls.h"

#include "app/anibutton.h"
#include "app/feedback.h"
#include "app/fonts.h"
#include "widgets/colours.h"

#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <cstring>

QString controlName(const char* name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index < 0 ? base : base + u'(' + QString::number(index) + u')';
}

std::vector<QByteArray> numbered(const char* pattern, int count)
{
    std::vector<QByteArray> texts;
    texts.reserve(size_t(qMax(0, count)));
    for (int i = 1; i <= count; ++i)
        texts.push_back(QString::fromUtf8(pattern).arg(i).arg(count).toUtf8());
    return texts;
}

QWidget* controls_detail::checkedKind(QWidget* widget, bool fits)
{
    if (!fits)
        qFatal("The control %s is not of the kind its window keeps it as", qPrintable(widget->objectName()));
    return widget;
}

static Qt::Alignment horizontalAlignment(Flags flags)
{
    if (flags & Flag::AlignRight)
        return Qt::AlignRight;
    if (flags & Flag::AlignCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

static void applyColours(QWidget* widget, const ControlRow& row, QPalette::ColorRole foreRole,
                         QPalette::ColorRole backRole)
{
    if (row.fore == noColour && row.back == noColour)
        return; // the widget keeps the palette it has, and costs no palette of its own
    // The windows give their controls a few pairs of colours over the same few palettes: each
    // palette is made once and shared by every control that takes it, in every opening.
    struct Made
    {
        QPalette from;
        quint32 fore;
        quint32 back;
        QPalette::ColorRole foreRole;
        QPalette::ColorRole backRole;
        bool box;
        QPalette palette;
    };
    static std::vector<Made> made;
    const QPalette& from = widget->palette();
    const bool box = qobject_cast<TextBox*>(widget);
    const auto known = std::find_if(made.begin(), made.end(), [&](const Made& m) {
        return m.fore == row.fore && m.back == row.back && m.foreRole == foreRole && m.backRole == backRole &&
               m.box == box && m.from.resolveMask() == from.resolveMask() && m.from == from;
    });
    if (known != made.end()) {
        widget->setPalette(known->palette);
        return;
    }
    QPalette palette = from;
    if (row.fore != noColour)
        setRole(palette, foreRole, row.fore);
    if (row.back != noColour)
        setRole(palette, backRole, row.back);
    // A text box gets its greyed text along with its colours, not in a second palette.
    if (box)
        palette = TextBox::withGreyedText(std::move(palette));
    if (made.size() < 64)
        made.push_back({from, row.fore, row.back, foreRole, backRole, box, palette});
    widget->setPalette(palette);
}

static QWidget* makeWidget(QWidget* parent, const ControlRow& row)
{
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new Caption(text, parent);
        label->setWordWrap(!(row.flags & Flag::OneLine));
        label->setAlignment(horizontalAlignment(row.flags) |
                            (row.flags & Flag::Middle ? Qt::AlignVCenter : Qt::AlignTop));
        label->setFrameShape(row.flags & Flag::Border ? QFrame::Box : QFrame::NoFrame);
        label->setAutoFillBackground(!(row.flags & Flag::Transparent) && row.back != noColour);
        label->setTextFormat(Qt::PlainText);
        applyColours(label, row, QPalette::WindowText, QPalette::Window);
        return label;
    }
    case Kind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setAutoDefault(false);
        applyColours(button, row, QPalette::ButtonText, QPalette::Button);
        return button;
    }
    case Kind::AniButton: {
        auto* button = new AniButton(row.picture, parent);
        button->setText(text);
        return button;
    }
    case Kind::TextBox: {
        // The text goes in last (see buildRow), so that the box lays it out only once.
        auto* box = new TextBox(parent);
        QObject::connect(box, &TextBox::overflowed, box, &common::beep);
        box->setMultiLine(row.flags & Flag::MultiLine);
        box->setTextAlignment(horizontalAlignment(row.flags));
        box->setLocked(row.flags & Flag::Locked);
        box->setFrameShape(row.flags & Flag::Border ? QFrame::Box : QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(row.flags & Flag::VScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        applyColours(box, row, QPalette::Text, QPalette::Base);
        return box;
    }
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setEditText(text);
        applyColours(combo, row, QPalette::Text, QPalette::Base);
        return combo;
    }
    case Kind::Image: {
        auto* image = new ImageBox(parent);
        image->setFrameShape(row.flags & Flag::Border ? QFrame::Box : QFrame::NoFrame);
        return image;
    }
    case Kind::Panel: {
        auto* panel = new Panel3D(parent);
        panel->setCaption(text);
        applyColours(panel, row, QPalette::WindowText, QPalette::Window);
        return panel;
    }
    case Kind::Line: {
        auto* line = new LineControl(parent);
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, row.fore == noColour ? Qt::black : vbColor(row.fore));
        line->setPalette(palette);
        return line;
    }
    }
    return nullptr;
}

// A box of fixed text, a piece of a story: it has no border, or the learner cannot change it.
static bool isFixedText(const ControlRow& row)
{
    return row.kind == Kind::TextBox && !row.accessibleName &&
           (!(row.flags & Flag::Border) || (row.flags & (Flag::Locked | Flag::Disabled)));
}

void ControlBuilder::setAccessibleTexts(QWidget* widget, const ControlRow& row)
{
    auto* box = qobject_cast<TextBox*>(widget);
    if (row.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(row.accessibleName));
    // A screen reader reads a box that has the focus by the line at its caret, after its name: a
    // piece that the keyboard reaches has no name, which would be its text heard twice. A piece
    // that never has the focus is named by its text.
    else if (box && isFixedText(row))
        box->setNameFollowsText(row.flags & Flag::Disabled);
    if (row.accessibleDescription)
        widget->setAccessibleDescription(QString::fromUtf8(row.accessibleDescription));
}

QWidget* ControlBuilder::buildRow(const ControlRow& row, void* ui)
{
    QWidget* parent = m_client;
    if (row.parent) {
        const auto panel = std::find_if(m_panels.begin(), m_panels.end(),
                                        [&](const auto& built) { return std::strcmp(built.first, row.parent) == 0; });
        if (panel != m_panels.end())
            parent = panel->second;
    }
    QWidget* widget = makeWidget(parent, row);
    widget->setObjectName(controlName(row.name, row.index));
    widget->setGeometry(row.rect);
    auto* box = qobject_cast<TextBox*>(widget);
    const QString boxText = QString::fromUtf8(row.text ? row.text : "");
    if (box)
        box->setFitToWidth(!(row.flags & Flag::Border)); // before its font and its text
    if (row.font.family || row.font.points > 0) {
        const QFont font =
            fonts::font(row.font.family, row.font.points, row.font.bold, row.font.italic, widget->font());
        if (box)
            box->setDesignFont(font, boxText); // fitted to the text to come: one font, set once
        else
            widget->setFont(font);
    }
    if (row.flags & Flag::Disabled)
        widget->setEnabled(false);
    if (row.flags & Flag::NoTabStop)
        widget->setFocusPolicy(Qt::ClickFocus);
    if (row.flags & Flag::SystemFace) {
        // The face takes the system's window colour (&H80000005&, the colour of an enabled box)
        // in all its states, whether it starts enabled or not.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Button, palette.color(QPalette::Active, QPalette::Base));
        widget->setPalette(palette);
    }
    setAccessibleTexts(widget, row);
    if (box && row.text)
        box->setText(boxText);
    // The caret of such a piece rests at its start, so that the line read is its text, not the
    // empty line after a line break at its end.
    if (box && isFixedText(row) && !(row.flags & Flag::Disabled))
        box->moveCursor(QTextCursor::Start);
    // A control shows with its window unless it is hidden; showing it by itself would polish it
    // before its window does.
    if (row.flags & Flag::Hidden)
        widget->hide();
    if (row.flags & Flag::Lowered)
        widget->lower();
    if (row.kind == Kind::Panel)
        m_panels.emplace_back(row.name, widget);
    if (row.tab > 0)
        m_tabOrder.emplace_back(row.tab, widget);
    if (row.bind && ui)
        row.bind(ui, widget, row.index);
    return widget;
}

void ControlBuilder::chainTabOrder()
{
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1].second, m_tabOrder[i].second);
    m_tabOrder.clear();
}
