// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/decoration.h"

#include <QAccessibleWidget>

namespace {

const char* const decorativeProperty = "vimboDecorative";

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

QAccessibleInterface* decorationFactory(const QString& /*className*/, QObject* object)
{
    if (object && object->isWidgetType() && object->property(decorativeProperty).toBool())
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
    widget->setProperty(decorativeProperty, true);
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
