// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/textbox.h"

#include "common/desktop.h"
#include "common/markruns.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

TextBox::TextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QTextEdit::textChanged, this, [this] { wrapFor(toPlainText()); });
    connect(this, &QTextEdit::textChanged, this, &TextBox::changed);
    connect(this, &QTextEdit::textChanged, this, &TextBox::followText);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TextBox::showWholeLines);
    greyDisabledText();
}

void TextBox::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        greyDisabledText();
    if (event->type() == QEvent::EnabledChange)
        showWholeLines();
}

void TextBox::greyDisabledText()
{
    // Greyed text as the classic desktop shows it, dark enough to be read on the box's own
    // background, whatever colours the program gives the box.
    QPalette palette = this->palette();
    const QRgb background = palette.color(QPalette::Disabled, QPalette::Base).rgb();
    const QRgb text = palette.color(QPalette::Active, QPalette::Text).rgb();
    const QColor grey = QColor::fromRgb(desktop::greyedText(background & 0xFFFFFF, text & 0xFFFFFF));
    if (palette.color(QPalette::Disabled, QPalette::Text) == grey)
        return;
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    setPalette(palette);
}

void TextBox::showWholeLines()
{
    // A disabled box, such as a fixed piece of a text, shows only the lines that fit it whole: a
    // line that would be cut by the bottom edge is not shown at all. The first line always shows.
    int cut = 0;
    if (!isEnabled() && verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
        const int room = height() - 2 * frameWidth();
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        for (QTextBlock block = document()->begin(); block.isValid() && !cut; block = block.next()) {
            const QTextLayout* lines = block.layout();
            const qreal blockTop = layout->blockBoundingRect(block).top();
            for (int i = 0; lines && i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const qreal top = blockTop + line.y();
                const bool first = block == document()->begin() && i == 0; // always shown
                if (!first && top + line.height() > room + 0.5) {
                    cut = room - qMax(0, int(std::floor(top)));
                    break;
                }
            }
        }
        cut = qBound(0, cut, qMax(0, room - 1));
    }
    if (viewportMargins().bottom() != cut)
        setViewportMargins(0, 0, 0, cut);
}

void TextBox::setNameFollowsText(bool follows)
{
    m_nameFollowsText = follows;
    followText();
}

void TextBox::followText()
{
    if (m_nameFollowsText)
        setAccessibleName(toPlainText().simplified());
}

void TextBox::setText(const QString& text)
{
    if (text == toPlainText())
        return;
    // A caret at the end stays at the end of the new text, so that a box that gets the focus
    // next finds it where its focus step puts it. A screen reader that hears of a caret move
    // while a box takes the focus, before the focus itself, takes the box as already focused
    // and never says it.
    const QTextCursor old = textCursor();
    const bool atEnd = old.atEnd() && !old.hasSelection();
    wrapFor(text);
    setPlainText(text);
    if (atEnd)
        moveCaretToEnd();
    fitText();
}

void TextBox::setFitToWidth(bool fit)
{
    m_fitToWidth = fit;
    m_designFont = font();
    fitText();
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    fitText();
    showWholeLines();
}

void TextBox::fitText()
{
    if (!m_fitToWidth)
        return;
    const int room = viewport()->width() - 2 * int(document()->documentMargin()) - cursorWidth() - 1;
    const QFontMetrics metrics(m_designFont);
    int widest = 0;
    for (const QString& line : toPlainText().split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    QFont fitted = m_designFont;
    if (widest > room && widest > 0) {
        // The letters move closer together (never by more than a pixel and a half), which keeps
        // the font itself and so costs no new glyphs.
        int letters = 0;
        for (const QString& line : toPlainText().split(u'\n'))
            letters = qMax(letters, int(line.size()));
        const qreal squeeze = qMin(1.5, qreal(widest - room) / qMax(1, letters - 1) + 0.05);
        fitted.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
    }
    if (fitted != font())
        setFont(fitted);
}

void TextBox::setLocked(bool locked)
{
    const bool changed = locked != m_locked;
    m_locked = locked;
    setReadOnly(locked);
    if (changed) {
        // A screen reader hears of the lock, which the eye sees by the box's colours.
        QAccessible::State readOnly;
        readOnly.readOnly = true;
        QAccessibleStateChangeEvent event(this, readOnly);
        QAccessible::updateAccessibility(&event);
    }
    // A locked box still shows the caret and lets the keyboard move it.
    setTextInteractionFlags(locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
}

void TextBox::setMultiLine(bool multiLine)
{
    m_multiLine = multiLine;
    setLineWrapMode(multiLine ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TextBox::setTextAlignment(Qt::Alignment alignment)
{
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment);
    document()->setDefaultTextOption(option);
}

Qt::Alignment TextBox::textAlignment() const
{
    return document()->defaultTextOption().alignment();
}

void TextBox::moveCaretToEnd()
{
    QTextCursor cursor = textCursor();
    // A caret left where it is tells a screen reader of no move.
    if (cursor.atEnd() && !cursor.hasSelection())
        return;
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

int TextBox::caretPosition() const
{
    return textCursor().position();
}

// Whether a key's text goes into the box, by the rule the text edit itself follows: any text but
// a control character, and none with Ctrl (or Ctrl+Shift) held unless it is a format character
// such as a zero-width joiner, which some keyboards give that way.
static bool insertsText(const QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || typed.at(0).category() == QChar::Other_Control)
        return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shortcut = modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    return !shortcut || typed.at(0).category() == QChar::Other_Format;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore(); // the window presses its default button
        return;
    }
    const QString typed = event->text();
    // Every character counts against the bound, printable or not; fitted() reports the overflow.
    if (!m_locked && insertsText(event) && fitted(typed) != typed) {
        event->accept();
        return;
    }
    if (m_keyTable && !m_locked && typed.size() == 1 && typed.at(0).isPrint()) {
        const QChar replacement = m_keyTable(typed.at(0));
        if (replacement != typed.at(0)) {
            QKeyEvent substitute(event->type(), event->key(), event->modifiers(), QString(replacement),
                                 event->isAutoRepeat(), ushort(event->count()));
            QTextEdit::keyPressEvent(&substitute);
            event->setAccepted(substitute.isAccepted());
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

// Wrapping at word boundaries looks along the whole of a word for its end at every line, which
// costs the square of the length of a long word (a paste, say). No word of the program is half
// as long as this.
static bool hasLongWord(const QString& text)
{
    constexpr qsizetype longWord = 64;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run == longWord)
            return true;
    }
    return false;
}

void TextBox::wrapFor(const QString& text)
{
    const auto mode = hasLongWord(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

qsizetype TextBox::room() const
{
    const QTextCursor cursor = textCursor();
    const qsizetype used = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return qMax<qsizetype>(0, capacity - used);
}

QString TextBox::marksAround(int from, int step) const
{
    // Enough code units for a full row of marks and the letter before it.
    constexpr int reach = 2 * int(common::maxMarksInRow) + 2;
    QString around;
    const int end = document()->characterCount() - 1;
    for (int pos = from, n = 0; pos >= 0 && pos < end && n < reach; pos += step, ++n)
        around.append(document()->characterAt(pos));
    if (step < 0)
        std::reverse(around.begin(), around.end());
    return around;
}

QString TextBox::fitted(const QString& text, qsizetype reserved)
{
    const QTextCursor cursor = textCursor();
    // A row of marks goes on from the one before the caret into the one after the selection.
    QString kept = common::boundMarkRuns(text, common::trailingMarks(marksAround(cursor.selectionStart() - 1, -1)),
                                         common::leadingMarks(marksAround(cursor.selectionEnd(), 1)));
    const qsizetype room = qMax<qsizetype>(0, this->room() - reserved);
    if (kept.size() > room) {
        // A letter of two code units is kept whole or left out whole.
        const bool splitsPair = room > 0 && kept.at(room - 1).isHighSurrogate();
        kept.truncate(splitsPair ? room - 1 : room);
    }
    if (kept.size() != text.size())
        emit overflowed();
    return kept;
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    // Plain text alone goes in, as much of it as fits.
    const QString text = source ? fitted(source->text()) : QString();
    if (text.isEmpty())
        return;
    // The wrapping is chosen before the text is laid out, not after.
    if (hasLongWord(text))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QMimeData plain;
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (m_locked) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    // The committed text goes in as far as it fits, and the text still being composed, which is
    // laid out in the box all the same, is bounded as if it followed it.
    const QString commit = event->commitString().isEmpty() ? QString() : fitted(event->commitString());
    const QString preedit = fitted(event->preeditString(), commit.size());
    QList<QInputMethodEvent::Attribute> attributes;
    for (QInputMethodEvent::Attribute attribute : event->attributes()) {
        if (attribute.type != QInputMethodEvent::Selection && attribute.type != QInputMethodEvent::Cursor &&
            attribute.type != QInputMethodEvent::TextFormat && attribute.type != QInputMethodEvent::Language &&
            attribute.type != QInputMethodEvent::Ruby) {
            attributes.append(attribute);
            continue;
        }
        // Positions and lengths within the composed text stay within what is left of it.
        attribute.start = qBound(0, attribute.start, int(preedit.size()));
        if (attribute.type != QInputMethodEvent::Cursor)
            attribute.length = qBound(0, attribute.length, int(preedit.size()) - attribute.start);
        attributes.append(attribute);
    }
    QInputMethodEvent fit(preedit, attributes);
    fit.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&fit);
    event->setAccepted(fit.isAccepted());
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    emit lostFocus();
}
