// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common/units.h"
#include "widgets/caption.h"
#include "widgets/decoration.h"
#include "widgets/imagebox.h"
#include "widgets/panel3d.h"
#include "widgets/textbox.h"

#include <QByteArray>
#include <QFlags>
#include <QRect>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

// Windows declare their controls as one constant table, a row per control, in the units of the
// window's design: twips for places and sizes, points for fonts, 0x00BBGGRR for colours. A row
// says everything about its control; one builder turns the rows into widgets and hands each to
// its place in the window's struct of controls, so that a handler writes `ui.next`.

enum class Kind { Label, Button, AniButton, TextBox, ComboBox, Image, Panel, Line };

enum class Flag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Locked = 1u << 2,    // read-only, but it can take the focus and shows the caret
    MultiLine = 1u << 3, // wraps its text; otherwise one line that scrolls sideways
    Border = 1u << 4,    // single border
    Transparent = 1u << 5,
    VScroll = 1u << 6,
    AlignRight = 1u << 7,
    AlignCenter = 1u << 8,
    NoTabStop = 1u << 9,
    Lowered = 1u << 11,    // stacked under the controls it overlaps
    SystemFace = 1u << 12, // a button whose face has the system's colour of a box, not of a button
    Middle = 1u << 13,     // a label's text centred from top to bottom too
    OneLine = 1u << 14,    // a label that does not wrap its text
};
Q_DECLARE_FLAGS(Flags, Flag)
Q_DECLARE_OPERATORS_FOR_FLAGS(Flags)

struct FontSpec
{
    const char* family = nullptr; // nullptr: the window's font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// Puts a built widget into its place in a window's struct of controls (see `to` and `at`).
using Binder = void (*)(void* ui, QWidget* widget, int index);

struct ControlRow
{
    const char* name = nullptr;
    int index = -1; // element of a control array: the objectName becomes "Name(index)"
    Kind kind = Kind::Label;
    QRect rect;
    const char* text = nullptr;
    FontSpec font;
    quint32 fore = noColour;
    quint32 back = noColour;
    Flags flags;
    const char* parent = nullptr; // a panel built earlier for the same window, by its name
    int tab = 0;                  // place in the window's Tab order, from 1; 0 keeps the order of creation
    // What a screen reader says; without a name it says what the control shows.
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
    Binder bind = nullptr; // where the window keeps the control; nullptr: it does not
    int picture = 0;       // an animated button: the exercise, 1 to 6, whose pictures it shows
};

QString controlName(const char* name, int index);

namespace controls_detail {

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*>
{
    using Class = C;
    using Type = T;
};

// A row of the wrong kind for its place in the struct stops the program at the window's first
// construction, so a mistake in a table shows in every test of that window.
QWidget* checkedKind(QWidget* widget, bool fits);

template <class W>
W* as(QWidget* widget)
{
    return static_cast<W*>(checkedKind(widget, qobject_cast<W*>(widget) != nullptr));
}

template <auto Member>
void bindTo(void* ui, QWidget* widget, int)
{
    using M = MemberOf<decltype(Member)>;
    static_cast<typename M::Class*>(ui)->*Member = as<std::remove_pointer_t<typename M::Type>>(widget);
}

template <auto Member, int Element>
void bindAt(void* ui, QWidget* widget, int index)
{
    using M = MemberOf<decltype(Member)>;
    auto& array = static_cast<typename M::Class*>(ui)->*Member;
    using W = std::remove_pointer_t<typename M::Type::value_type>;
    array.at(size_t(Element >= 0 ? Element : index)) = as<W>(widget);
}

} // namespace controls_detail

// `.bind = to<&Ui::next>` keeps the control in `ui.next`; `.bind = at<&Ui::gaps>` keeps the
// element `index` of a control array in `ui.gaps[index]`, and `at<&Ui::frames, 2>` keeps a
// control of its own name in `ui.frames[2]`.
template <auto Member>
constexpr Binder to = &controls_detail::bindTo<Member>;
template <auto Member, int Element = -1>
constexpr Binder at = &controls_detail::bindAt<Member, Element>;

// The texts of a control array's elements: `pattern` with %1 replaced by the element's number,
// from 1, and %2 by the number of elements.
std::vector<QByteArray> numbered(const char* pattern, int count);

// Builds the rows of one window into its client area, in order, while the window is constructed:
// the frame's rows and then the window's own. Once all are built, chainTabOrder() orders the Tab
// key by the rows' tab positions.
class ControlBuilder
{
public:
    explicit ControlBuilder(QWidget* client) : m_client(client) {}

    template <class Ui>
    void build(std::span<const ControlRow> rows, Ui& ui)
    {
        for (const ControlRow& row : rows)
            buildRow(row, &ui);
    }
    // A single control that the caller keeps itself.
    template <class W = QWidget>
    W* build(const ControlRow& row)
    {
        return controls_detail::as<W>(buildRow(row, nullptr));
    }
    void chainTabOrder();

    // What a screen reader says of a control: the row's name and description where it gives
    // them. Without a name it says what the control shows as it changes: Qt names a label or a
    // button by its text when no name is forced, a panel is named by its caption, and a piece of
    // fixed text (a text box without a border, or locked or disabled) by its text.
    static void setAccessibleTexts(QWidget* widget, const ControlRow& row);

private:
    QWidget* buildRow(const ControlRow& row, void* ui);

    QWidget* m_client;
    std::vector<std::pair<const char*, QWidget*>> m_panels;
    std::vector<std::pair<int, QWidget*>> m_tabOrder;
};
