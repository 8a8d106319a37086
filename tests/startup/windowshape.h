// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shape of a window, as the window benchmark hands it from Vimbo! to the bare Qt program
// that builds the same window: its title, client area, menus and controls, each control with its
// plain Qt class, place, font, colours, text and picture. Both probes include it; it needs Qt
// Widgets alone.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

namespace windowshape {

// The plain Qt class a control is of, and whether the shape looks inside it for more controls.
inline QString plainClass(const QWidget* widget, bool* container)
{
    *container = false;
    // The casts also match derived classes, so a program's own subclass is reported as its plain
    // Qt base. QTextEdit and QLabel derive from QFrame and must be tested before it. These four
    // are not entered: their inner parts, such as scroll bars, come with the plain class.
    if (qobject_cast<const QTextEdit*>(widget))
        return QStringLiteral("QTextEdit");
    if (qobject_cast<const QPushButton*>(widget))
        return QStringLiteral("QPushButton");
    if (qobject_cast<const QComboBox*>(widget))
        return QStringLiteral("QComboBox");
    if (qobject_cast<const QLabel*>(widget))
        return QStringLiteral("QLabel");
    *container = true;
    if (qobject_cast<const QFrame*>(widget))
        return QStringLiteral("QFrame");
    return QStringLiteral("QWidget");
}

inline QJsonObject fontOf(const QFont& font)
{
    // The family the font resolves to: the bare program asks for it by its own name.
    return {{"family", QFontInfo(font).family()},
            {"points", font.pointSizeF()},
            {"bold", font.bold()},
            {"italic", font.italic()}};
}

// The roles that addControls() compares; a difference in any other role is not written.
constexpr QPalette::ColorRole roles[] = {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                         QPalette::Text,   QPalette::Button,     QPalette::ButtonText};

// Walks the widgets depth first and adds each container before its children, so that a parent's
// index is always lower than its child's, as build() needs. A frame at index 3 with two labels
// gives entries 4 and 5, both with parent 3.
inline void addControls(const QWidget* parent, int parentIndex, QJsonArray& controls, const QString& dir,
                        const QString& label)
{
    // Direct children only: the recursion below reaches the deeper ones, and each position stays
    // relative to the widget's own parent.
    for (const QWidget* widget : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        bool container = false;
        // isHidden() tells whether the widget itself is hidden, so a child of a hidden container
        // is not marked for that reason. isEnabled() does count a disabled parent.
        QJsonObject c{{"class", plainClass(widget, &container)},
                      {"parent", parentIndex},
                      {"x", widget->x()},
                      {"y", widget->y()},
                      {"w", widget->width()},
                      {"h", widget->height()},
                      {"hidden", widget->isHidden()},
                      {"disabled", !widget->isEnabled()}};
        // An inherited font is left out, so that the rebuilt control inherits it in the same way.
        if (widget->testAttribute(Qt::WA_SetFont))
            c["font"] = fontOf(widget->font());
        if (widget->testAttribute(Qt::WA_SetPalette)) {
            QJsonObject colours;
            for (QPalette::ColorRole role : roles) {
                // Only what differs from the parent is kept, under the role's number: a Base of
                // its own is stored as "9" with a colour such as "#ffffff".
                if (widget->palette().color(role) != parent->palette().color(role))
                    colours[QString::number(int(role))] = widget->palette().color(role).name();
            }
            c["colours"] = colours;
        }
        if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) {
            c["text"] = edit->toPlainText();
            c["readOnly"] = edit->isReadOnly();
            c["frame"] = int(edit->frameShape());
            // Only a bar that is always shown counts; one shown as needed is written as false.
            c["vscroll"] = edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
            c["wrap"] = edit->lineWrapMode() != QTextEdit::NoWrap;
        } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
            c["text"] = button->text();
            if (!button->icon().isNull()) {
                // The size before appending is the index this control is about to get, so control
                // 12 of tevu5 saves tevu5-12.png and no two controls of a shape share a file.
                const QString file = QStringLiteral("%1-%2.png").arg(label).arg(controls.size());
                button->icon().pixmap(button->iconSize()).save(QDir(dir).filePath(file));
                c["picture"] = file;
                c["iconSize"] = button->iconSize().width();
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            QJsonArray items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            c["items"] = items;
            c["text"] = combo->currentText();
        } else if (const auto* text = qobject_cast<const QLabel*>(widget)) {
            c["text"] = text->text();
            c["wrap"] = text->wordWrap();
            c["align"] = int(text->alignment());
            c["frame"] = int(text->frameShape());
            c["autoFill"] = text->autoFillBackground();
            if (!text->pixmap().isNull()) {
                const QString file = QStringLiteral("%1-%2.png").arg(label).arg(controls.size());
                text->pixmap().save(QDir(dir).filePath(file));
                c["picture"] = file;
            }
        } else if (const auto* frame = qobject_cast<const QFrame*>(widget)) {
            // Shape and shadow use separate bits, and together they are what setFrameStyle()
            // takes: Panel (2) with Sunken (48) gives 50.
            c["frame"] = int(frame->frameShape()) | int(frame->frameShadow());
            c["autoFill"] = frame->autoFillBackground();
        }
        // Read before the append, when the size is still the position that c will take. The append
        // stores a copy, so every key must be in c by then.
        const int index = int(controls.size());
        controls.append(c);
        if (container)
            addControls(widget, index, controls, dir, label);
    }
}

// Writes the shape of `window`, whose client area is its central widget, to DIR/LABEL.json.
inline bool save(const QMainWindow* window, const QString& dir, const QString& label)
{
    // Without a central widget there is nothing to measure; no file is written and the caller gets
    // false.
    const QWidget* client = window->centralWidget();
    if (!client)
        return false;
    QJsonArray menus;
    // Asked first because menuBar() would create a bar on a window that has none.
    if (window->menuWidget()) {
        for (const QAction* menu : window->menuBar()->actions()) {
            QJsonArray actions;
            // An entry of the bar without a menu is kept, with an empty list of actions.
            if (menu->menu()) {
                for (const QAction* action : menu->menu()->actions())
                    actions.append(QJsonObject{{"text", action->text()}, {"checkable", action->isCheckable()}});
            }
            menus.append(QJsonObject{{"title", menu->text()}, {"actions", actions}});
        }
    }
    QJsonArray controls;
    // The index -1 stands for the client area. The call also saves the pictures, beside the JSON
    // file that follows.
    addControls(client, -1, controls, dir, label);
    const QJsonObject shape{{"name", window->objectName()},
                            {"title", window->windowTitle()},
                            {"w", client->width()},
                            {"h", client->height()},
                            {"background", client->palette().color(QPalette::Window).name()},
                            {"font", fontOf(client->font())},
                            {"onTop", window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)},
                            {"menus", menus},
                            {"controls", controls}};
    // The directory must exist already: opening a file for writing does not create it, and save()
    // then returns false.
    QFile file(QDir(dir).filePath(label + QStringLiteral(".json")));
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(shape).toJson()) > 0;
}

// Reads back what save() wrote. A file that cannot be opened or does not parse gives an empty
// object, not an error, so the caller has to check for content.
inline QJsonObject load(const QString& dir, const QString& label)
{
    QFile file(QDir(dir).filePath(label + QStringLiteral(".json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace windowshape
