// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/textbox.h"

#include "common/desktop.h"
#include "common/markruns.h"
#include "widgets/boxframe.h"
#include "widgets/caretrest.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

// Wrapping at word boundaries looks along the whole of a word for its end at every line, which
// costs the square of the length of a long word (a paste, say). No word of the program is half
// as long as this.
constexpr qsizetype longWord = 64;

static bool hasLongWord(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run == longWord)
            return true;
    }
    return false;
}

// Changes the document as the program does, leaving the learner nothing to undo.
template <typename Change>
static void withoutUndo(QTextDocument* document, Change change)
{
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    change();
    document->setUndoRedoEnabled(undo);
}

TextBox::TextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The margin belongs to the box as it is made, not a step of editing that Ctrl+Z could undo.
    withoutUndo(document(), [this] { document()->setDocumentMargin(1); });
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_wrapChosen) // setText and appendText have chosen it for what they put in
            wrapFor(toPlainText());
        emit changed();
        followText();
    });
    // Greyed text and whole lines matter only once the box is disabled (see changeEvent): an
    // enabled box costs no palette of its own and follows no layout.
}

QPalette TextBox::withGreyedText(QPalette palette)
{
    // Greyed text as the classic desktop shows it, dark enough to be read on the box's own
    // background, whatever colours the program gives the box.
    const QRgb background = palette.color(QPalette::Disabled, QPalette::Base).rgb();
    const QRgb text = palette.color(QPalette::Active, QPalette::Text).rgb();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     QColor::fromRgb(desktop::greyedText(background & 0xFFFFFF, text & 0xFFFFFF)));
    return palette;
}

bool TextBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        m_shown = true;
    // The box's frame, around its viewport; with no scroll bar on either side there is no corner
    // between them to paint.
    if (event->type() == QEvent::Paint && !(horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible()) &&
        paintBoxFrame(this))
        return true;
    return QTextEdit::event(event);
}

void TextBox::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) && !isEnabled())
        greyDisabledText();
    if (event->type() == QEvent::EnabledChange) {
        // Only a disabled box cuts its lines, so only one that has been disabled follows its
        // layout; an enabled one costs no connection.
        if (!isEnabled())
            connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                    &TextBox::showWholeLines, Qt::UniqueConnection);
        showWholeLines();
    }
}

void TextBox::greyDisabledText()
{
    const QPalette greyed = withGreyedText(palette());
    if (greyed.color(QPalette::Disabled, QPalette::Text) != palette().color(QPalette::Disabled, QPalette::Text))
        setPalette(greyed);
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
    if (!m_nameFollowsText)
        return;
    // A name as it was tells a screen reader nothing new.
    const QString name = toPlainText().simplified();
    if (name != accessibleName())
        setAccessibleName(name);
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
    // The font is fitted to the new text before it goes in, so that it is laid out only once.
    fitText(text);
    const QScopedValueRollback chosen(m_wrapChosen, true);
    if (atEnd && !m_shown && document()->isEmpty()) {
        // A box not shown yet, filled as its window is built: the text goes in before the caret,
        // which so ends at its end without being moved, and the box shows the caret when it is
        // first shown. As setPlainText, it leaves nothing to undo and the document unmodified.
        withoutUndo(document(), [&] { QTextCursor(document()).insertText(text); });
        document()->setModified(false);
    } else {
        setPlainText(text);
        if (atEnd)
            moveCaretToEnd();
    }
    m_freshLines = 0;
    if (m_fitToWidth) {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
    }
}

void TextBox::appendText(const QString& text)
{
    if (text.isEmpty())
        return;
    freshenLinesOutOfView();
    // Only the new text and the end of the old one can make a word too long for a line. The old
    // text's last characters are read as they are: a cursor stepping back over them would first
    // work out where the letters of the whole last paragraph begin and end.
    if (hasLongWord(charactersAround(document()->characterCount() - 2, -1, int(longWord) - 1) + text))
        setWordWrapMode(QTextOption::WrapAnywhere);
    // The program's own text, as setText puts it in: not for the learner to undo.
    const QScopedValueRollback chosen(m_wrapChosen, true);
    withoutUndo(document(), [&] {
        // Within an edit block a cursor that moves works out no caret place on its line, which
        // would shape the last paragraph in full only for it to be laid out again.
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
        cursor.endEditBlock();
    });
    if (m_fitToWidth)
        fitText(toPlainText());
}

// A line keeps in its layout what painting it left there, about thirty times its text; the lines
// that have scrolled out of view above are laid out afresh, which keeps their lines alone. Each
// append looks at the lines that left the view since the last one.
void TextBox::freshenLinesOutOfView()
{
    const int top = verticalScrollBar()->value();
    const QAbstractTextDocumentLayout* layout = document()->documentLayout();
    const QTextBlock first = document()->findBlockByNumber(m_freshLines);
    QTextBlock block = first;
    while (block.isValid() && block.next().isValid() && layout->blockBoundingRect(block).bottom() < top)
        block = block.next();
    if (!first.isValid() || block.blockNumber() <= first.blockNumber())
        return;
    document()->markContentsDirty(first.position(), block.position() - first.position());
    m_freshLines = block.blockNumber();
}

void TextBox::setFitToWidth(bool fit)
{
    m_fitToWidth = fit;
    m_designFont = font();
    m_fittedRoom = -1;
    fitText(toPlainText());
}

void TextBox::setDesignFont(const QFont& font, const QString& textToCome)
{
    m_designFont = font;
    m_fittedRoom = -1;
    if (!m_fitToWidth) {
        setFont(font);
        return;
    }
    fitText(textToCome);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    // The font is fitted to the new width before the text edit lays the text out for it.
    if (m_fitToWidth && event->size().width() != event->oldSize().width())
        fitText(toPlainText());
    QTextEdit::resizeEvent(event);
    showWholeLines();
}

// The widest line of a text in a font, in pixels. The pieces of fixed text are the same in
// every opening of their window: each is measured once while the program runs, in one table for
// each of the few fonts the windows are designed in.
static int widestLine(const QFont& font, const QString& text)
{
    struct Widths
    {
        QFont font;
        QHash<QString, int> widths;
    };
    static std::vector<Widths> fonts;
    auto known = std::find_if(fonts.begin(), fonts.end(), [&](const Widths& w) { return w.font == font; });
    if (known == fonts.end() && fonts.size() < 64)
        known = fonts.insert(fonts.end(), Widths{font, {}});
    if (known != fonts.end()) {
        const auto width = known->widths.constFind(text);
        if (width != known->widths.cend())
            return *width;
    }
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line.toString()));
    if (known != fonts.end() && known->widths.size() < 4096)
        known->widths.insert(text, widest);
    return widest;
}

// The text as the box will hold it: the document breaks lines at "\r\n", "\r" and the separators
// of Unicode, and gives a no-break space back as a space.
static QString asHeld(const QString& text)
{
    const auto special = [](QChar c) {
        return c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar::Nbsp;
    };
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    QString held = text;
    held.replace(u"\r\n"_s, u"\n"_s);
    for (QChar& c : held) {
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
        else if (c == QChar::Nbsp)
            c = u' ';
    }
    return held;
}

void TextBox::fitText(const QString& given)
{
    if (!m_fitToWidth)
        return;
    const QString text = asHeld(given);
    // The room inside the frame, as the viewport will have it once the box is laid out.
    const int room = width() - 2 * frameWidth() - 2 * int(document()->documentMargin()) - cursorWidth() - 1;
    if (room == m_fittedRoom && text == m_fittedText && font() == m_fittedFont)
        return; // fitted so already, as when the box is first laid out at the size it was built with
    m_fittedRoom = room;
    m_fittedText = text;
    const int widest = widestLine(m_designFont, text);
    QFont fitted = m_designFont;
    if (widest > room && widest > 0) {
        // The letters move closer together (never by more than a pixel and a half), which keeps
        // the font itself and so costs no new glyphs.
        qsizetype letters = 0;
        for (const QStringView line : QStringView(text).split(u'\n'))
            letters = qMax(letters, line.size());
        const qreal squeeze = qMin(1.5, qreal(widest - room) / qMax<qsizetype>(1, letters - 1) + 0.05);
        fitted.setLetterSpacing(QFont::AbsoluteSpacing, -squeeze);
    }
    if (fitted != font())
        setFont(fitted);
    m_fittedFont = font();
}

void TextBox::setLocked(bool locked)
{
    const bool changed = locked != m_locked;
    m_locked = locked;
    setReadOnly(locked);
    if (changed && QAccessible::isActive()) {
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
    CaretRest::watch(this);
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

QString TextBox::charactersAround(int from, int step, int count) const
{
    QString around;
    const int end = document()->characterCount() - 1;
    for (int pos = from, n = 0; pos >= 0 && pos < end && n < count; pos += step, ++n)
        around.append(document()->characterAt(pos));
    if (step < 0)
        std::reverse(around.begin(), around.end());
    return around;
}

QString TextBox::fitted(const QString& text, qsizetype reserved)
{
    const QTextCursor cursor = textCursor();
    // A row of marks goes on from the one before the caret into the one after the selection;
    // enough code units for a full row of marks and the letter before it.
    constexpr int reach = 2 * int(common::maxMarksInRow) + 2;
    const qsizetype before = common::trailingMarks(charactersAround(cursor.selectionStart() - 1, -1, reach));
    const qsizetype after = common::leadingMarks(charactersAround(cursor.selectionEnd(), 1, reach));
    QString kept = common::boundMarkRuns(text, before, after);
    const qsizetype room = qMax<qsizetype>(0, this->room() - reserved);
    if (kept.size() > room) {
        // A letter of two code units is kept whole or left out whole.
        const bool splitsPair = room > 0 && kept.at(room - 1).isHighSurrogate();
        kept.truncate(splitsPair ? room - 1 : room);
        // A cut within a row of marks lets the row go on into the marks after the selection.
        kept = common::boundMarkRuns(kept, before, after);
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
    CaretRest::watch(this);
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

void TextBox::mousePressEvent(QMouseEvent* event)
{
    CaretRest::watch(this);
    QTextEdit::mousePressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    CaretRest::watch(this);
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    emit lostFocus();
}
