#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QTextEdit>
#include <span>

// Windows declare their controls as one constant table, a row per control, in the units of the
// window's design: twips for places and sizes, points for fonts, &H00BBGGRR& for colours.
// One builder turns the rows into widgets.

constexpr int twipsPerPixel = 15;

constexpr QRect twips(int left, int top, int width, int height)
{
    return QRect(left / twipsPerPixel, top / twipsPerPixel, width / twipsPerPixel, height / twipsPerPixel);
}

// A colour as the program writes it: 0x00BBGGRR.
QColor vbColor(quint32 bgr);
constexpr quint32 noColour = 0xFFFFFFFFu;

enum class Kind { Label, Button, TextBox, ComboBox, Image, Panel, Line };

enum Flag : unsigned {
    NoFlags = 0,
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
    Raised = 1u << 10, // 3-D panel look
};

struct FontSpec
{
    const char* family = nullptr; // nullptr: the window's font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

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
    unsigned flags = NoFlags;
    const char* parent = nullptr; // a panel of the same window, by objectName
};

QString controlName(const char* name, int index);

// What a screen reader says of a control whose caption does not say it.
struct Description
{
    const char* control;
    const char* name;
    const char* description = nullptr;
};
void describe(QWidget* client, std::initializer_list<Description> descriptions);

// A line or picture that only decorates: a screen reader passes it over.
void setDecorative(QWidget* widget);

// Builds the rows into `client`, in order (which is also their Tab order), and returns the widgets.
QList<QWidget*> buildControls(QWidget* client, std::span<const ControlRow> rows);
QWidget* buildControl(QWidget* client, const ControlRow& row);

// The text box of every window. Typed characters pass through the box's key table, if it has
// one; pasted text and text the program sets do not. Enter is left to the window, which gives
// it to its default button.
class TextBox : public QTextEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed USER true)
    Q_PROPERTY(bool locked READ isLocked WRITE setLocked)

public:
    using KeyTable = QChar (*)(QChar);

    explicit TextBox(QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked);
    bool isMultiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine);
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;
    // A piece of fixed text (no border) is drawn a little narrower where its lines would not fit.
    void setFitToWidth(bool fit);
    // A piece of fixed text is named, for a screen reader, by the text it shows at the time.
    void setNameFollowsText(bool follows);
    void setKeyTable(KeyTable table) { m_keyTable = table; }
    KeyTable keyTable() const { return m_keyTable; }
    void moveCaretToEnd();
    int caretPosition() const;

signals:
    void changed();
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitText();
    void followText();

    KeyTable m_keyTable = nullptr;
    bool m_nameFollowsText = false;
    bool m_fitToWidth = false;
    QFont m_designFont;
    bool m_locked = false;
    bool m_multiLine = true;
};

// A picture control: the picture is stretched to the control; a click is reported.
class ImageBox : public QLabel
{
    Q_OBJECT

public:
    explicit ImageBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap m_picture;
};

// A label whose plain-text caption is drawn narrower, if need be, so that it fits its control.
class Caption : public QLabel
{
    Q_OBJECT

public:
    explicit Caption(const QString& text, QWidget* parent = nullptr);
    // The font the caption is drawn in.
    QFont fittedFont() const;

    bool fits(const QFont& font) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QString m_fittedText;
    mutable QSize m_fittedSize;
    mutable QFont m_baseFont;
    mutable QFont m_fitted;
};

// A line: a filled rectangle in the line's colour.
class LineControl : public QFrame
{
    Q_OBJECT

public:
    explicit LineControl(QWidget* parent = nullptr);
};

// A 3-D panel used as a captioned container; a screen reader gives its caption.
class Panel3D : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit Panel3D(QWidget* parent = nullptr);
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
