// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/imagebox.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// A pressable picture, as a screen reader sees it: a button with the action "press".
class PressablePicture : public QAccessibleWidget
{
public:
    explicit PressablePicture(ImageBox* box) : QAccessibleWidget(box, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        // The cast holds because accessibleFor makes this interface for an ImageBox alone.
        if (action == pressAction())
            static_cast<ImageBox*>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt calls this with one class name after another, from the most derived up, so a subclass of
// ImageBox is matched when its base's turn comes. Null leaves the object to the other factories.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    auto* box = qobject_cast<ImageBox*>(object);
    if (className == QLatin1String("ImageBox") && box && box->isPressable())
        return new PressablePicture(box);
    return nullptr;
}

} // namespace

ImageBox::ImageBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void ImageBox::setPressable(bool pressable)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    if (pressable == m_pressable)
        return;
    // The flag changes before the old interface is dropped, since accessibleFor reads it when a
    // new one is asked for.
    m_pressable = pressable;
    setFocusPolicy(pressable ? Qt::StrongFocus : Qt::NoFocus);
    // The interface a screen reader had of the box is made again, as a button or as a picture.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void ImageBox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Returning without the base class leaves the key accepted, so it does not go on to the parent
    // widget.
    if (m_pressable && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ImageBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The widget that took the press gets the release too, even off its area, so letting go
    // outside gives no click. The pressable flag plays no part here.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
