// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/uitest.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using namespace uitest;

// Every window stays readable: each caption fits its control, at any scale the tests are run
// with (QT_SCALE_FACTOR), and a screen reader finds a name for every control it can focus.
class TestDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProgram(); }
    // Qt Test runs init and cleanup around each data row, so the watcher is armed anew for each
    // window and nothing stays loaded for the next row.
    void init() { m_watch.arm(); }
    void cleanup();
    void textsFit_data() { everyWindow_data(); }
    void textsFit();
    void everyFocusableControlHasAName_data() { everyWindow_data(); }
    void everyFocusableControlHasAName();

private:
    ModalWatcher m_watch;
};

void TestDisplay::cleanup()
{
    m_watch.take();
    m_watch.disarm();
    unloadAll();
}

static QString withoutMnemonic(QString text)
{
    // The doubled ampersand is parked as \x01 first, or removing the single ones would delete it
    // too: "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save & Quit".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// A control that lies wholly under a control stacked above it is not seen.
static bool coveredBySibling(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return false;
    const QObjectList& siblings = parent->children();
    // Qt keeps child widgets in stacking order, the topmost last, so only the siblings after this
    // one can cover it.
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(widget)) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        // Both geometries are in the parent's coordinates and compare directly. One sibling must
        // cover the whole control; a partial overlap, or several siblings that cover it together,
        // leaves it to be checked.
        if (above && above->isVisible() && above->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

void TestDisplay::textsFit()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    Form* form = showWindow(name, selector);
    QVERIFY(form);
    // Misfits are gathered rather than failed one by one, so a single run names each of them.
    QStringList clipped;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || coveredBySibling(label))
            continue;
        const auto* caption = qobject_cast<const Caption*>(label);
        const QFontMetrics metrics(caption ? caption->fittedFont() : label->font());
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        // With word wrap the text breaks at the label's width and the rectangle grows downwards;
        // without it, or with one overlong word, it grows sideways. Either way it can exceed the
        // label, which is what the check below looks for.
        QRect need = metrics.boundingRect(label->contentsRect(), flags, label->text());
        // A single line needs room only for its drawn letters, not for the font's full line, with
        // one pixel of tolerance: letters 12 pixels high pass in a label of 11. Wrapped text keeps
        // its full line heights.
        if (need.height() <= metrics.lineSpacing())
            need.setHeight(metrics.tightBoundingRect(label->text()).height() - 1);
        if (need.width() > label->contentsRect().width() || need.height() > label->contentsRect().height())
            clipped << QStringLiteral("%1 '%2'").arg(label->objectName(), label->text());
    }
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        const QString text = withoutMnemonic(button->text());
        if (text.isEmpty() || coveredBySibling(button))
            continue;
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // A text 60 pixels wide beside a 16 pixel icon needs 60 + 20 + 4 = 84.
        const int width = button->fontMetrics().horizontalAdvance(text) + icon + 4;
        const int height = button->fontMetrics().height();
        if (width > button->width() || height > button->height())
            clipped << QStringLiteral("%1 '%2' needs %3x%4 in %5x%6")
                           .arg(button->objectName(), text)
                           .arg(width)
                           .arg(height)
                           .arg(button->width())
                           .arg(button->height());
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestDisplay::everyFocusableControlHasAName()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    Form* form = showWindow(name, selector);
    QVERIFY(form);
    QStringList nameless;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // A control with a focus proxy hands its focus on, so the proxy is the one that needs a
        // name.
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled() || widget->isHidden() ||
            widget->objectName().isEmpty() || widget->focusProxy())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        if (!accessible || !accessible->state().focusable)
            continue;
        QString said = accessible->text(QAccessible::Name).trimmed();
        // A box without a name, a piece of a story, is heard by the line of text at its caret.
        if (const QAccessibleTextInterface* text = accessible->textInterface(); said.isEmpty() && text) {
            int start = 0;
            int end = 0;
            said = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
        }
        // A bare control name such as "Text1" or "Text2(3)" says nothing to a listener.
        static const QRegularExpression bareName(QStringLiteral("^(Text|Command|Label|Combo|Image)\\d+(\\(\\d+\\))?$"));
        // The pattern is anchored at both ends: "Command1" is refused, while "Text1 of 5" passes
        // as a name.
        if (said.isEmpty() || bareName.match(said).hasMatch())
            nameless << widget->objectName();
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
