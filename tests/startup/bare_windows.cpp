// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the window benchmark: a plain Qt Widgets program that builds each window of
// Vimbo! from the shape vimbo-startup-probe --shapes wrote (the same client area, menus, and
// controls of the same plain Qt classes, places, fonts, colours, texts and pictures), opens it
// from a main menu of the same shape and goes back, in the order and the two rounds the Vimbo!
// probe does, and reports how long each window took to its first paint.
//
//   window-shape-probe DIR

#include "firstpaint.h"
#include "windowshape.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace {

// A shape read into plain values before anything is measured: building a window costs its
// widgets alone, not the reading of the shape.
struct Control
{
    QString kind;
    // Index of the enclosing control in Shape::controls, or -1 for the client area. It must be
    // lower than the control's own index, as build() looks it up among the widgets it has already
    // made.
    int parent = -1;
    QRect rect;
    bool hidden = false;
    bool disabled = false;
    // Unset when the shape gives no font; the widget then keeps the one Qt resolves for it.
    std::optional<QFont> font;
    std::vector<std::pair<QPalette::ColorRole, QColor>> colours;
    QString text;
    QStringList items;
    QString picture;
    int iconSize = 0;
    bool readOnly = false;
    bool vscroll = false;
    bool wrap = false;
    bool autoFill = false;
    // For a QFrame the shape and the shadow in one number, for a text field or a label the shape
    // alone.
    int frame = 0;
    int align = 0;
};

struct Menu
{
    QString title;
    std::vector<std::pair<QString, bool>> actions; // text, checkable
};

struct Shape
{
    QString name;
    QString title;
    QSize size;
    QColor background;
    QFont font;
    bool onTop = false;
    std::vector<Menu> menus;
    std::vector<Control> controls;
};

QFont fontFrom(const QJsonObject& o)
{
    QFont font(o["family"].toString());
    font.setPointSizeF(o["points"].toDouble());
    font.setBold(o["bold"].toBool());
    font.setItalic(o["italic"].toBool());
    return font;
}

Shape read(const QString& dir, const QString& label)
{
    // A file that cannot be opened gives an empty object: every field takes its default and
    // controls stays empty, by which main() knows that the shape is absent.
    const QJsonObject o = windowshape::load(dir, label);
    Shape shape{.name = o["name"].toString(),
                .title = o["title"].toString(),
                .size = QSize(o["w"].toInt(), o["h"].toInt()),
                .background = QColor(o["background"].toString()),
                .font = fontFrom(o["font"].toObject()),
                .onTop = o["onTop"].toBool()};
    for (const QJsonValue m : o["menus"].toArray()) {
        Menu menu{m["title"].toString(), {}};
        for (const QJsonValue a : m["actions"].toArray())
            menu.actions.emplace_back(a["text"].toString(), a["checkable"].toBool());
        shape.menus.push_back(menu);
    }
    for (const QJsonValue v : o["controls"].toArray()) {
        const QJsonObject c = v.toObject();
        // Keys that a class does not write read as false, 0 or an empty string. A parent left out
        // would read as 0, the first control, and not as -1, so addControls() writes it for every
        // control.
        Control control{.kind = c["class"].toString(),
                        .parent = c["parent"].toInt(),
                        .rect = QRect(c["x"].toInt(), c["y"].toInt(), c["w"].toInt(), c["h"].toInt()),
                        .hidden = c["hidden"].toBool(),
                        .disabled = c["disabled"].toBool(),
                        .text = c["text"].toString(),
                        .iconSize = c["iconSize"].toInt(),
                        .readOnly = c["readOnly"].toBool(),
                        .vscroll = c["vscroll"].toBool(),
                        .wrap = c["wrap"].toBool(),
                        .autoFill = c["autoFill"].toBool(),
                        .frame = c["frame"].toInt(),
                        .align = c["align"].toInt()};
        if (c.contains("font"))
            control.font = fontFrom(c["font"].toObject());
        const QJsonObject colours = c["colours"].toObject();
        // The keys are role numbers written as text: "10" is QPalette::Window.
        for (auto it = colours.begin(); it != colours.end(); ++it)
            control.colours.emplace_back(QPalette::ColorRole(it.key().toInt()), QColor(it.value().toString()));
        for (const QJsonValue item : c["items"].toArray())
            control.items.append(item.toString());
        // The shape holds the bare file name. Without the check, joining an empty name to the
        // directory would give a path that is not empty, and build() would take it for a picture.
        if (c.contains("picture"))
            control.picture = QDir(dir).filePath(c["picture"].toString());
        shape.controls.push_back(control);
    }
    return shape;
}

// The window as a plain Qt program writes it.
QMainWindow* build(const Shape& shape)
{
    // Has no parent, so the caller owns it; runStep() deletes it once the next window is up.
    auto* window = new QMainWindow;
    // PaintWatcher knows a window by this name alone: without it the step would never end.
    window->setObjectName(shape.name);
    window->setWindowTitle(shape.title);
    if (shape.onTop)
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
    for (const Menu& m : shape.menus) {
        // menuBar() makes the bar at its first call, so a shape without menus gets a window
        // without a bar.
        QMenu* menu = window->menuBar()->addMenu(m.title);
        for (const auto& [text, checkable] : m.actions)
            menu->addAction(text)->setCheckable(checkable);
    }
    auto* client = new QWidget;
    client->setFixedSize(shape.size);
    // A plain child widget does not paint its palette's Window colour unless told to.
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, shape.background);
    client->setPalette(palette);
    // Set before the controls exist, so that those without a font of their own inherit it.
    if (shape.font != QApplication::font())
        client->setFont(shape.font);

    // Runs parallel to shape.controls: if control 0 is a frame and control 1 a label with parent
    // 0, the label is made inside built[0].
    std::vector<QWidget*> built;
    built.reserve(shape.controls.size());
    for (const Control& c : shape.controls) {
        QWidget* parent = c.parent < 0 ? client : built[size_t(c.parent)];
        QWidget* widget = nullptr;
        if (c.kind == u"QTextEdit") {
            auto* edit = new QTextEdit(parent);
            edit->setFrameShape(QFrame::Shape(c.frame));
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            edit->setVerticalScrollBarPolicy(c.vscroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            edit->setLineWrapMode(c.wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
            edit->setReadOnly(c.readOnly);
            widget = edit;
        } else if (c.kind == u"QPushButton") {
            auto* button = new QPushButton(c.text, parent);
            if (!c.picture.isEmpty()) {
                button->setIcon(QIcon(QPixmap(c.picture)));
                button->setIconSize(QSize(c.iconSize, c.iconSize));
            }
            widget = button;
        } else if (c.kind == u"QComboBox") {
            auto* combo = new QComboBox(parent);
            // The order matters: setEditText() needs the line edit that an editable box has, and
            // adding items to an empty box selects the first and overwrites the text.
            combo->setEditable(true);
            combo->addItems(c.items);
            combo->setEditText(c.text);
            widget = combo;
        } else if (c.kind == u"QLabel") {
            auto* label = new QLabel(parent);
            if (c.picture.isEmpty()) {
                label->setText(c.text);
            } else {
                label->setPixmap(QPixmap(c.picture));
                label->setScaledContents(true);
            }
            label->setWordWrap(c.wrap);
            label->setAlignment(Qt::Alignment(c.align));
            label->setFrameShape(QFrame::Shape(c.frame));
            label->setAutoFillBackground(c.autoFill);
            widget = label;
        } else if (c.kind == u"QFrame") {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(c.frame);
            frame->setAutoFillBackground(c.autoFill);
            widget = frame;
        } else {
            // Takes "QWidget" and any class name not handled above.
            widget = new QWidget(parent);
        }
        // Relative to the parent widget; no layout is installed, so nothing moves the control
        // afterwards.
        widget->setGeometry(c.rect);
        if (c.font)
            widget->setFont(*c.font);
        if (!c.colours.empty()) {
            // Starts from the palette the widget already has, so that roles the shape does not
            // list stay as they are.
            QPalette colours = widget->palette();
            for (const auto& [role, colour] : c.colours)
                colours.setColor(role, colour);
            widget->setPalette(colours);
        }
        // Comes after the font, the width and the wrap mode, any of which would make a text
        // already there be laid out again.
        if (auto* edit = qobject_cast<QTextEdit*>(widget); edit && !c.text.isEmpty())
            edit->setPlainText(c.text);
        if (c.disabled)
            widget->setEnabled(false);
        // Hidden explicitly, since showing the window also shows every child that was not.
        if (c.hidden)
            widget->hide();
        built.push_back(widget);
    }
    window->setCentralWidget(client);
    // The hint adds the menu bar to the fixed client area: a client of 640x480 under a bar of 22
    // pixels gives a window of 640x502.
    window->setFixedSize(window->sizeHint());
    // On a screen of 1920x1080 at the origin, a window of 640x502 goes to (959 - 319, 539 - 250) =
    // (640, 289). Without a screen the place is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
    return window;
}

// One window to open and time. The kind and label are printed as they stand; for "goto" the label
// holds both ends, as in "tevu1>tevu2-2".
struct Step
{
    const char* kind;
    QString label;
};

// The window on screen, null until the first step has run.
QMainWindow* current = nullptr;

// Opens the window of one step and returns; the callback given to the watcher reports the time and
// starts the next step from the event loop, so the calls do not nest. The watcher, shapes and list
// are held by reference and must outlive the whole run.
void runStep(startupprobe::PaintWatcher& watcher, const std::map<QString, Shape>& shapes, const std::vector<Step>& list,
             size_t index)
{
    if (index == list.size()) {
        QCoreApplication::exit(0);
        return;
    }
    const Step& step = list[index];
    const bool back = std::strcmp(step.kind, "back") == 0;
    const bool goTo = std::strcmp(step.kind, "goto") == 0;
    // "back" leads to the main menu whatever its label, and "goto" to the part after '>'. at()
    // throws for a label that main() has not loaded.
    const Shape& shape = shapes.at(back ? QStringLiteral("alap") : goTo ? step.label.section(u'>', 1) : step.label);
    // Taken before build(), so the time covers making the widgets as well as showing and painting
    // them.
    const qint64 started = startupprobe::bootNs();
    // Must precede show(), or a paint could pass unseen. It waits for the object name, which is
    // not always the label.
    watcher.expect({shape.name}, [&watcher, &shapes, &list, index, started] {
        const Step& step = list[index];
        std::printf("%s %s ms=%.3f\n", step.kind, qPrintable(step.label),
                    startupprobe::ms(startupprobe::bootNs() - started));
        std::fflush(stdout);
        const QByteArray name = QByteArray(step.kind) + ' ' + step.label.toUtf8();
        CALLGRIND_DUMP_STATS_AT(name.constData());
        runStep(watcher, shapes, list, index + 1);
    });
    // Leaves the cost of reporting the previous step out of this one's count.
    CALLGRIND_ZERO_STATS;
    // As a program opens one window from another: the new one shows, the old one goes.
    QMainWindow* next = build(shape);
    next->show();
    if (current) {
        current->hide();
        // Deletes the window with all its controls once control is back in the event loop.
        current->deleteLater();
    }
    current = next;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SHAPE-DIR\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bare"));
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // Each label names a file, as tevu1.json, and the order here is the order of measuring.
    const QStringList labels = {QStringLiteral("tevu1"),   QStringLiteral("tevu2-2"), QStringLiteral("tevu2-3"),
                                QStringLiteral("tevu2-4"), QStringLiteral("tevu5"),   QStringLiteral("tevu6")};
    std::map<QString, Shape> shapes;
    for (const QString& label : labels + QStringList{QStringLiteral("alap")}) {
        shapes[label] = read(dir, label);
        if (shapes[label].controls.empty()) {
            std::fprintf(stderr, "no shape of %s in %s\n", qPrintable(label), qPrintable(dir));
            return 2;
        }
    }
    // Puts the main menu up first, so that every opening in the rounds starts from it. The two
    // rounds then add 2 x 6 x 2 = 24 steps.
    std::vector<Step> list{{"back", QStringLiteral("start")}};
    for (const char* round : {"first", "open"}) {
        for (const QString& label : labels) {
            list.push_back({round, label});
            list.push_back({"back", label});
        }
    }
    // From window to window, as the go-to buttons of the Vimbo! probe go.
    list.push_back({"via", QStringLiteral("tevu1")});
    const char* const chain[] = {"tevu2-2", "tevu5", "tevu6", "tevu5", "tevu1"};
    QString from = QStringLiteral("tevu1");
    for (const char* to : chain) {
        list.push_back({"goto", from + u'>' + QString::fromLatin1(to)});
        from = QString::fromLatin1(to);
    }
    // Made after the application, on which its constructor installs the event filter.
    startupprobe::PaintWatcher watcher;
    // One limit of 300 s for the whole run, not for each step.
    startupprobe::armWatchdog(300);
    // Waits for exec(), because exit() has no effect before the event loop runs. The locals
    // captured here live until exec() returns.
    QTimer::singleShot(0, &app, [&] { runStep(watcher, shapes, list, 0); });
    return QApplication::exec();
}
