// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/decoration.h"

#include <QAccessibleWidget>
#include <QSet>

namespace {

// What a screen reader finds of a decoration: nothing to say, and nothing on show.
class DecorationAccessible : public QAccessibleWidget
{
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

// Qt asks the factory for every widget whose accessibility it touches, even with no screen reader
// running: the decorations are looked up in a set, not by a property of each widget.
QSet<const QObject*>& decorations()
{
    static QSet<const QObject*> set;
    return set;
}

QAccessibleInterface* decorationFactory(const QString& /*className*/, QObject* object)
{
    if (object && decorations().contains(object))
        return new DecorationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void setDecorative(QWidget* widget)
{
    // Qt asks its factories for the most derived class first, and its own knows none of the
    // program's classes: this one answers for them.
    static const bool installed = [] {
        QAccessible::installFactory(decorationFactory);
        return true;
    }();
    Q_UNUSED(installed);
    if (!decorations().contains(widget)) {
        decorations().insert(widget);
        QObject::connect(widget, &QObject::destroyed, [widget] { decorations().remove(widget); });
    }
    // An interface that an accessibility event made while the widget was built is made anew.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<DecorationAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

LineControl::LineControl(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    setDecorative(this);
}
