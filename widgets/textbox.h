// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextEdit>

// The text box of every window. Typed characters pass through the box's key table, if it has
// one; pasted text and text the program sets do not. Enter is left to the window, which gives
// it to its default button. The learner can put at most `capacity` characters into a box, typed,
// pasted or composed by an input method, and no long row of marks after one letter: what goes
// past it is left out, and the box reports overflowed() (the windows beep).
class TextBox : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed USER true)
    Q_PROPERTY(bool locked READ isLocked WRITE setLocked)

public:
    using KeyTable = QChar (*)(QChar);

    // Forty times the longest answer of the program, and little enough that laying out a full
    // box, in the narrowest gap, costs a few milliseconds. Text the program sets is not cut.
    static constexpr qsizetype capacity = 4096;

    explicit TextBox(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    // Adds text at the end, at the cost of the text added whatever the box holds already. A
    // caret at the end stays at the end.
    void appendText(const QString& text);
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);
    bool isMultiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine);
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;
    // A piece of fixed text (no border) is drawn a little narrower where its lines would not fit.
    void setFitToWidth(bool fit);
    // The font the box is designed in. A box that fits its text takes it at once as `textToCome`
    // needs it, so that a box built with its text gets its font once.
    void setDesignFont(const QFont& font, const QString& textToCome = {});
    // A piece of fixed text that never has the focus is named, for a screen reader, by the text
    // it shows at the time.
    void setNameFollowsText(bool follows);
    void setKeyTable(KeyTable table) { m_keyTable = table; }
    KeyTable keyTable() const { return m_keyTable; }
    void moveCaretToEnd();
    int caretPosition() const;

    // The palette with the greyed text of a disabled box for its colours: a box given its
    // colours so needs no second palette when it is disabled.
    static QPalette withGreyedText(QPalette palette);

signals:
    void changed();
    // Typed, pasted or dropped text did not fit, in whole or in part.
    void overflowed();
    void gotFocus();
    void lostFocus();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void fitText(const QString& text);
    void freshenLinesOutOfView();
    void followText();
    void greyDisabledText();
    void showWholeLines();
    // A box that holds a word too long for any line breaks it anywhere.
    void wrapFor(const QString& text);
    // How many more characters the learner may put in, the selection being replaced.
    qsizetype room() const;
    // What fits of `text` at the caret, `reserved` more characters coming before it: no more
    // than the room, and no longer rows of marks than common::boundMarkRuns allows;
    // overflowed() when that is not all of it.
    QString fitted(const QString& text, qsizetype reserved = 0);
    // Up to `count` characters (code units) from `from` on, going back (step -1) or on (step 1),
    // in the order they stand in; read as they are, at no cost of laying anything out.
    QString charactersAround(int from, int step, int count) const;

    KeyTable m_keyTable = nullptr;
    bool m_nameFollowsText = false;
    bool m_fitToWidth = false;
    QFont m_designFont;
    bool m_locked = false;
    bool m_shown = false; // the box has been on the screen, and has shown its caret there
    bool m_multiLine = true;
    bool m_wrapChosen = false; // the wrapping is chosen for the text going in
    // What the font was last fitted for.
    int m_fittedRoom = -1;
    QString m_fittedText;
    QFont m_fittedFont;
    int m_freshLines = 0; // the lines before it have been laid out afresh since they left the view
};
