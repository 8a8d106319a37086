#include "app/controls.h"

#include "app/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

QColor vbColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QString controlName(const char* name, int index)
{
    const QString base = QString::fromLatin1(name);
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

void describe(QWidget* client, std::initializer_list<Description> descriptions)
{
    for (const Description& d : descriptions) {
        if (auto* widget = client->findChild<QWidget*>(QString::fromLatin1(d.control))) {
            if (auto* box = qobject_cast<TextBox*>(widget))
                box->setNameFollowsText(false);
            widget->setAccessibleName(QString::fromUtf8(d.name));
            if (d.description)
                widget->setAccessibleDescription(QString::fromUtf8(d.description));
        }
    }
}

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

static Qt::Alignment horizontalAlignment(unsigned flags)
{
    if (flags & AlignRight)
        return Qt::AlignRight;
    if (flags & AlignCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

static void applyColours(QWidget* widget, const ControlRow& row, QPalette::ColorRole foreRole,
                         QPalette::ColorRole backRole)
{
    QPalette palette = widget->palette();
    if (row.fore != noColour)
        palette.setColor(foreRole, vbColor(row.fore));
    if (row.back != noColour) {
        palette.setColor(backRole, vbColor(row.back));
        if (backRole == QPalette::Base)
            palette.setColor(QPalette::Window, vbColor(row.back));
    }
    widget->setPalette(palette);
}

static QWidget* makeWidget(QWidget* parent, const ControlRow& row)
{
    const QString text = QString::fromUtf8(row.text ? row.text : "");
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new Caption(text, parent);
        label->setWordWrap(true);
        label->setAlignment(horizontalAlignment(row.flags) | Qt::AlignTop);
        label->setFrameShape(row.flags & Border ? QFrame::Box : QFrame::NoFrame);
        label->setAutoFillBackground(!(row.flags & Transparent) && row.back != noColour);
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
    case Kind::TextBox: {
        // The text goes in last (see buildControl), so that the box lays it out only once.
        auto* box = new TextBox(parent);
        box->setMultiLine(row.flags & MultiLine);
        box->setTextAlignment(horizontalAlignment(row.flags));
        box->setLocked(row.flags & Locked);
        box->setFrameShape(row.flags & Border ? QFrame::Box : QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(row.flags & VScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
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
        image->setFrameShape(row.flags & Border ? QFrame::Box : QFrame::NoFrame);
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

QWidget* buildControl(QWidget* client, const ControlRow& row)
{
    QWidget* parent = client;
    if (row.parent) {
        if (auto* panel = client->findChild<QWidget*>(QString::fromLatin1(row.parent)))
            parent = panel;
    }
    QWidget* widget = makeWidget(parent, row);
    widget->setObjectName(controlName(row.name, row.index));
    widget->setGeometry(row.rect);
    if (row.font.family || row.font.points > 0)
        widget->setFont(fonts::font(row.font.family, row.font.points, row.font.bold, row.font.italic, widget->font()));
    if (row.flags & Disabled)
        widget->setEnabled(false);
    if (row.flags & NoTabStop)
        widget->setFocusPolicy(Qt::ClickFocus);
    // A screen reader hears what a control shows: Qt names a label or a button by its text as
    // long as no name is forced, and a fixed piece of text box is named by its text here.
    if (auto* box = qobject_cast<TextBox*>(widget)) {
        box->setNameFollowsText(!(row.flags & Border) || (row.flags & (Locked | Disabled)));
        if (row.text)
            box->setText(QString::fromUtf8(row.text));
        box->setFitToWidth(!(row.flags & Border));
    }
    widget->setVisible(!(row.flags & Hidden));
    return widget;
}

QList<QWidget*> buildControls(QWidget* client, std::span<const ControlRow> rows)
{
    QList<QWidget*> widgets;
    widgets.reserve(qsizetype(rows.size()));
    for (const ControlRow& row : rows)
        widgets.append(buildControl(client, row));
    return widgets;
}

TextBox::TextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    // A long run without spaces (a paste, say) breaks anywhere rather than searching for a word
    // boundary, which would make each layout of it cost the square of its length.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    connect(this, &QTextEdit::textChanged, this, &TextBox::changed);
    connect(this, &QTextEdit::textChanged, this, &TextBox::followText);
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
    setPlainText(text);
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
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

int TextBox::caretPosition() const
{
    return textCursor().position();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore(); // the window presses its default button
        return;
    }
    const QString typed = event->text();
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

ImageBox::ImageBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void ImageBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setPixmap(picture);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

LineControl::LineControl(QWidget* parent) : QFrame(parent)
{
    setAutoFillBackground(true);
    setDecorative(this);
}

Panel3D::Panel3D(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
}

void Panel3D::setCaption(const QString& caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void Panel3D::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
}

Caption::Caption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool Caption::fits(const QFont& font) const
{
    const QFontMetrics metrics(font);
    const QRect room = contentsRect();
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    QRect need = metrics.boundingRect(room, flags, text());
    // A single line counts by its ink, of which a pixel (the tail of a parenthesis) may pass the
    // edge unseen.
    if (need.height() <= metrics.lineSpacing())
        need.setHeight(metrics.tightBoundingRect(text()).height() - 1);
    return need.width() <= room.width() && need.height() <= room.height();
}

QFont Caption::fittedFont() const
{
    if (text() == m_fittedText && contentsRect().size() == m_fittedSize && font() == m_baseFont)
        return m_fitted;
    m_fittedText = text();
    m_fittedSize = contentsRect().size();
    m_baseFont = font();
    m_fitted = font();
    // A caption too big for its control is drawn a little narrower, and if need be a little
    // smaller, in steps, rather than clipped.
    for (int percent = 95; percent >= 75 && !fits(m_fitted); percent -= 5) {
        QFont narrower = font();
        narrower.setStretch(percent);
        if (!fits(narrower) && font().pointSizeF() > 0)
            narrower.setPointSizeF(font().pointSizeF() * percent / 100);
        m_fitted = narrower;
    }
    return m_fitted;
}

void Caption::paintEvent(QPaintEvent* event)
{
    if (!pixmap().isNull() || textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(fittedFont());
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}
