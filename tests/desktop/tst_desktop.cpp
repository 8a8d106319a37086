// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a desktop with a window manager: run by on-desktop.sh, which starts an X server
// with openbox and a Wayland compositor and leaves the platform to the program. Input goes
// through the X server (xdotool) and what the window manager did is read back from it (xprop).

#include "app/registry.h"
#include "common/desktop.h"
#include "support/uitest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int deadline = 10000; // ms; every wait polls and ends as soon as its condition holds

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString id(WId window)
{
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

QString property(WId window, const char* name)
{
    const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-id"), id(window), QString::fromLatin1(name)});
    const qsizetype at = out.indexOf(u'=');
    return at < 0 ? QString() : out.mid(at + 1).trimmed();
}

QStringList netState(WId window)
{
    return property(window, "_NET_WM_STATE").split(QStringLiteral(", "), Qt::SkipEmptyParts);
}

// Left, right, top, bottom, once the window manager has framed the window.
QList<int> frameExtents(WId window)
{
    QList<int> extents;
    for (const QString& n : property(window, "_NET_FRAME_EXTENTS").split(u',', Qt::SkipEmptyParts))
        extents.append(n.trimmed().toInt());
    return extents.size() == 4 ? extents : QList<int>();
}

QList<WId> windowList(const char* name)
{
    const QString out = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(name)});
    QList<WId> windows;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch& m : hex.globalMatch(out))
        windows.append(WId(m.captured().toULongLong(nullptr, 16)));
    return windows;
}

WId activeWindow()
{
    const QList<WId> active = windowList("_NET_ACTIVE_WINDOW");
    return active.isEmpty() ? 0 : active.first();
}

struct XGeometry
{
    QRect client; // on the screen
    bool viewable = false;
};

XGeometry xGeometry(WId window)
{
    const QString out = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id(window)});
    auto field = [&out](const char* label) {
        static const QRegularExpression number(QStringLiteral("-?\\d+"));
        const qsizetype at = out.indexOf(QString::fromLatin1(label));
        return at < 0 ? 0 : number.match(out, at + qsizetype(qstrlen(label))).captured().toInt();
    };
    return {QRect(field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"), field("Height:")),
            out.contains(QStringLiteral("IsViewable"))};
}

// The window with its frame, as the window manager placed it.
QRect outerRect(WId window)
{
    const QList<int> e = frameExtents(window);
    if (e.isEmpty())
        return {};
    const QRect c = xGeometry(window).client;
    return c.adjusted(-e[0], -e[2], e[1], e[3]);
}

void xdotool(const QStringList& arguments)
{
    run(QStringLiteral("xdotool"), arguments);
}

void clickAt(QPoint where)
{
    xdotool({QStringLiteral("mousemove"), QString::number(where.x()), QString::number(where.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

// Records whether a window has been minimised.
struct StateWatcher : QObject
{
    explicit StateWatcher(QWidget* window) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && static_cast<QWidget*>(watched)->isMinimized())
            seen = true;
        return false;
    }
    bool seen = false;
};

// Whether the window is shown, not minimised, and stacked above the background.
bool shownAboveBackground(WId window)
{
    const WId background = uitest::window(QStringLiteral("hatter"))->winId();
    const QList<WId> stacking = windowList("_NET_CLIENT_LIST_STACKING"); // bottom first
    return xGeometry(window).viewable && !netState(window).contains(QStringLiteral("_NET_WM_STATE_HIDDEN")) &&
           stacking.indexOf(window) > stacking.indexOf(background) && stacking.indexOf(background) >= 0;
}

// Starts the program itself with the platform left to it, and settings added to its environment.
bool startVimbo(QProcess& vimbo, const QStringList& settings)
{
    const QString program = qEnvironmentVariable("VIMBO_PROGRAM");
    if (program.isEmpty())
        qWarning("VIMBO_PROGRAM names the program");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    vimbo.setProcessEnvironment(environment);
    vimbo.start(program, {});
    return vimbo.waitForStarted();
}

// The program's main menu on the X server, once it shows.
QList<WId> menuOnX(const QProcess& vimbo)
{
    QList<WId> windows;
    const QString out = run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"),
                                                        QStringLiteral("--pid"), QString::number(vimbo.processId()),
                                                        QStringLiteral("--name"), QStringLiteral("14. lecke")});
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts))
        windows.append(WId(line.trimmed().toULongLong()));
    return windows;
}

// Whether the window manager stacks one window above another.
bool stackedAbove(WId upper, WId lower)
{
    const QList<WId> stacking = windowList("_NET_CLIENT_LIST_STACKING"); // bottom first
    return stacking.indexOf(lower) >= 0 && stacking.indexOf(upper) > stacking.indexOf(lower);
}

// The screen as the compositor shows it, where it has a tool that takes a picture of it.
QImage screenshot()
{
    const QString shooter = qEnvironmentVariable("VIMBO_SCREENSHOOTER");
    QTemporaryDir folder;
    QProcess tool;
    tool.setWorkingDirectory(folder.path());
    tool.start(shooter, {});
    if (!tool.waitForFinished(10000))
        tool.kill();
    const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return pictures.isEmpty() ? QImage() : QImage(folder.filePath(pictures.first()));
}

// Whether the middle of the screen, where the program centres its windows, shows the background
// (its colour &H00E0E0E0&) rather than a window over it.
bool middleShowsBackground(const QImage& screen)
{
    int covered = 0;
    const QPoint middle = screen.rect().center();
    for (int y = middle.y() - 40; y < middle.y() + 40; ++y) {
        for (int x = middle.x() - 40; x < middle.x() + 40; ++x)
            covered += (screen.pixel(x, y) & 0xFFFFFF) == 0xE0E0E0;
    }
    return covered >= 80 * 80 / 2;
}

// Whether the learner sees a window over the background: on the screen where the compositor
// takes pictures of it (for windows of other colours than the background's), else in the window
// manager's stacking order.
bool seenAboveBackground(WId window, WId background)
{
    if (qEnvironmentVariableIsEmpty("VIMBO_SCREENSHOOTER"))
        return stackedAbove(window, background);
    const QImage screen = screenshot();
    return !screen.isNull() && !middleShowsBackground(screen);
}

bool exposed(QWidget* window)
{
    return QTest::qWaitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); }, deadline);
}

// The program started and a window opened from its main menu, once the menu is on the screen.
// A column "name" with a row for each of the windows.
void windows_data(std::initializer_list<const char*> names)
{
    QTest::addColumn<QString>("name");
    for (const char* name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
}

Form* openWindow(const QString& name)
{
    Form* menu = uitest::startProgram();
    if (!exposed(menu))
        return nullptr;
    if (name == QLatin1String("alap"))
        return menu;
    if (name == QLatin1String("sobre"))
        return registry::show(name);
    registry::open(menu, name, name == QLatin1String("tevu2") ? std::optional<short>(2) : std::nullopt);
    return uitest::window(name);
}

// Exercise 1 started with the keys of the X server, a wrong answer typed into its answer box.
void startWithWrongAnswer(Form*& form, QWidget*& answer)
{
    form = openWindow(QStringLiteral("tevu1"));
    QVERIFY(form && exposed(form));
    QVERIFY(QTest::qWaitFor([&] { return activeWindow() == form->winId(); }, deadline));
    xdotool({QStringLiteral("key"), QStringLiteral("alt+s")}); // Start
    answer = form->control(QStringLiteral("Text2"));
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == answer; }, deadline));
    xdotool({QStringLiteral("type"), QStringLiteral("xyz")});
    QVERIFY(QTest::qWaitFor([&] { return uitest::text(answer).endsWith(QStringLiteral("xyz")); }, deadline));
}

// Waits until the window manager has framed the window and the window has come to rest.
bool settled(Form* form)
{
    QRect last;
    int still = 0;
    return QTest::qWaitFor(
        [&] {
            const QRect now = outerRect(form->winId());
            still = !now.isEmpty() && now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        deadline);
}

// Closes the next message box with a key pressed through the X server once the box has the
// window manager's focus, and types on at once what is given; a box still open at the deadline
// is closed from inside.
class BoxCloser : public QObject
{
public:
    explicit BoxCloser(const QString& typedAfter = {})
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this, typedAfter] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && activeWindow() == box->winId()) {
                m_text = box->text();
                m_timer.stop();
                QStringList keys{QStringLiteral("key"), QStringLiteral("Return")};
                if (!typedAfter.isEmpty())
                    keys << QStringLiteral("type") << typedAfter;
                xdotool(keys);
            } else if (m_started.elapsed() > deadline) {
                m_timer.stop();
                if (box)
                    box->done(0);
            }
        });
        m_started.start();
        m_timer.start();
    }
    QString text() const { return m_text; }

private:
    QTimer m_timer;
    QElapsedTimer m_started;
    QString m_text;
};

// Runs a script once a message box is open, from a timer inside the box's event loop, so that the
// script can wait for what the window manager does while the box is up. A box still open at the
// deadline is closed from inside.
class OnBox : public QObject
{
public:
    explicit OnBox(std::function<void(QWidget*)> script) : m_script(std::move(script))
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (box && box->isVisible() && m_script) {
                m_started.start();
                std::exchange(m_script, {})(box);
            } else if (box && m_started.isValid() && m_started.elapsed() > 2 * deadline) {
                static_cast<QMessageBox*>(box)->done(0);
            }
        });
        m_timer.start();
    }

private:
    std::function<void(QWidget*)> m_script;
    QTimer m_timer;
    QElapsedTimer m_started;
};

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "run me through on-desktop.sh");
        uitest::setUpProgram();
    }
    void cleanup() { uitest::unloadAll(); }

    // Both an X server and a Wayland compositor are there and the learner chose no platform:
    // the program runs on the X server, here and as the installed program.
    void platformWithBothDisplays()
    {
        QVERIFY(!qgetenv("WAYLAND_DISPLAY").isEmpty());
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));

        QProcess vimbo;
        QVERIFY(startVimbo(vimbo, {}));
        const bool onX = QTest::qWaitFor([&] { return !menuOnX(vimbo).isEmpty(); }, deadline);
        vimbo.kill();
        vimbo.waitForFinished();
        QVERIFY2(onX, "the program's main menu did not show on the X server");
    }

    // The windows name the desktop entry the program is installed with: their X11 class is the
    // entry's StartupWMClass, and their Wayland app_id is the entry's file name.
    void windowsMatchTheirDesktopEntry()
    {
        const QString entryPath = qEnvironmentVariable("VIMBO_DESKTOP_ENTRY");
        QFile entry(entryPath);
        QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text), "VIMBO_DESKTOP_ENTRY names the desktop entry");
        QString wmClass;
        for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
            if (line.startsWith(QLatin1String("StartupWMClass=")))
                wmClass = line.section(u'=', 1).trimmed();
        }
        QVERIFY2(!wmClass.isEmpty(), "the entry has no StartupWMClass");

        QProcess onX;
        QVERIFY(startVimbo(onX, {}));
        WId menu = 0;
        QVERIFY(QTest::qWaitFor([&] { return (menu = menuOnX(onX).value(0)) != 0; }, deadline));
        const QStringList names = ::property(menu, "WM_CLASS").remove(u'"').split(QStringLiteral(", "));
        onX.kill();
        onX.waitForFinished();
        QCOMPARE(names.value(1), wmClass);

        // libwayland's own log of what the program asks of the compositor.
        QProcess onWayland;
        QVERIFY(
            startVimbo(onWayland, {QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_DEBUG=client")}));
        static const QRegularExpression appId(QStringLiteral("set_app_id\\(\"([^\"]*)\"\\)"));
        QString log;
        QRegularExpressionMatch found;
        const bool asked = QTest::qWaitFor(
            [&] {
                log += QString::fromLocal8Bit(onWayland.readAllStandardError());
                return (found = appId.match(log)).hasMatch();
            },
            deadline);
        onWayland.kill();
        onWayland.waitForFinished();
        QVERIFY2(asked, "the program set no app_id");
        QCOMPARE(found.captured(1) + QStringLiteral(".desktop"), QFileInfo(entryPath).fileName());
    }

    void frameCentred_data() { windows_data({"alap", "tevu1", "tevu2", "sobre"}); }
    void frameCentred()
    {
        QFETCH(QString, name);
        Form* form = openWindow(name);
        QVERIFY(form);
        QVERIFY2(settled(form), "the window manager did not frame the window");
        const QRect outer = outerRect(form->winId());
        const QRect screen = form->screen()->geometry();
        const QList<int> e = frameExtents(form->winId());
        QVERIFY2(e[2] > 0, "the window has no title bar");
        const QPoint off = outer.center() - screen.center();
        QVERIFY2(qAbs(off.x()) <= 2 && qAbs(off.y()) <= 2,
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 is off the centre by %5,%6")
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(off.x())
                                .arg(off.y())));
    }

    // On&Top switched on and off with the mouse, four times: the window stays where it is
    // and the window manager's state follows the check mark.
    void placeKeptAcrossOnTop()
    {
        Form* form = openWindow(QStringLiteral("tevu5"));
        QVERIFY(settled(form));
        QVERIFY(QTest::qWaitFor([&] { return activeWindow() == form->winId(); }, deadline));
        const QRect place = outerRect(form->winId());
        auto* ontop = form->findChild<QAction*>(QStringLiteral("mnuOntop"));
        QVERIFY(ontop && ontop->isChecked());
        for (int round = 0; round < 4; ++round) {
            const bool wanted = !ontop->isChecked();
            QMenuBar* bar = form->menuBar();
            auto* options = bar->findChild<QMenu*>(QStringLiteral("mnuOptions"));
            clickAt(bar->mapToGlobal(bar->actionGeometry(options->menuAction()).center()));
            QVERIFY(QTest::qWaitFor([&] { return options->isVisible(); }, deadline));
            QVERIFY(QTest::qWaitFor([&] { return options->actionGeometry(ontop).isValid(); }, deadline));
            clickAt(options->mapToGlobal(options->actionGeometry(ontop).center()));
            QVERIFY(QTest::qWaitFor(
                [&] {
                    return ontop->isChecked() == wanted &&
                           netState(form->winId()).contains(QStringLiteral("_NET_WM_STATE_ABOVE")) == wanted;
                },
                deadline));
            QVERIFY(settled(form));
            QCOMPARE(outerRect(form->winId()), place);
            QVERIFY(xGeometry(form->winId()).viewable);
        }
    }

    // A real click on the background covers no window of the program, topmost or not, and
    // takes no window off the taskbar or the Alt+Tab list.
    void backgroundClickHidesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ontopOff");
        QTest::newRow("tevu1") << QStringLiteral("tevu1") << false;
        QTest::newRow("tevu6 without On&Top") << QStringLiteral("tevu6") << true;
        QTest::newRow("tevu2") << QStringLiteral("tevu2") << false;
    }
    void backgroundClickHidesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, ontopOff);
        Form* form = openWindow(name);
        QVERIFY(settled(form));
        if (ontopOff)
            form->findChild<QAction*>(QStringLiteral("mnuOntop"))->trigger();
        Form* background = uitest::window(QStringLiteral("hatter"));
        clickAt(QPoint(20, 1000)); // on the background, away from every window
        QVERIFY2(QTest::qWaitFor([&] { return activeWindow() == background->winId(); }, deadline),
                 "the click did not reach the background");
        QVERIFY(settled(form));
        QVERIFY2(shownAboveBackground(form->winId()), "the background covers the window");
        QVERIFY(!netState(form->winId()).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(!netState(background->winId()).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
        QVERIFY(netState(background->winId()).contains(QStringLiteral("_NET_WM_STATE_BELOW")));
    }

    // The window manager minimises the main menu or an exercise window (openbox offers the button
    // whatever the window asks for); a click on the background brings it back.
    void minimisedWindowComesBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("alap") << QStringLiteral("alap");
        QTest::newRow("tevu6") << QStringLiteral("tevu6");
    }
    void minimisedWindowComesBack()
    {
        QFETCH(QString, name);
        Form* form = openWindow(name);
        QVERIFY(settled(form));
        const QRect place = outerRect(form->winId());
        StateWatcher minimised(form);
        xdotool({QStringLiteral("windowminimize"), id(form->winId())});
        QVERIFY2(QTest::qWaitFor([&] { return minimised.seen; }, deadline), "the window manager did not minimise it");
        clickAt(QPoint(20, 1000)); // on the background, away from every window
        QVERIFY2(QTest::qWaitFor([&] { return !form->isMinimized() && shownAboveBackground(form->winId()); }, deadline),
                 "the window did not come back");
        QVERIFY(settled(form));
        QCOMPARE(outerRect(form->winId()), place);
    }

    // The background stays below every window the program opens, also where the window manager
    // ignores stays-below and always-on-top: the main menu at the start, a window it opens, and
    // the About box over the main menu.
    void windowsShowAboveBackground_data() { windows_data({"alap", "tevu1", "tevu5", "sobre"}); }
    void windowsShowAboveBackground()
    {
        QFETCH(QString, name);
        Form* form = openWindow(name);
        QVERIFY(form && exposed(form));
        QVERIFY(exposed(uitest::window(QStringLiteral("hatter"))));
        QTest::qWait(500); // what the compositor stacks once both are mapped
        QVERIFY2(seenAboveBackground(form->winId(), uitest::window(QStringLiteral("hatter"))->winId()),
                 "the background covers the window");
        if (name == QLatin1String("sobre")) {
            Form* menu = uitest::window(QStringLiteral("alap"));
            QVERIFY(qEnvironmentVariableIsSet("VIMBO_SCREENSHOOTER") || stackedAbove(form->winId(), menu->winId()));
        }
    }

    // The program started as the learner starts it, five times: its main menu shows above the
    // maximised background every time.
    void menuAboveBackgroundAtStart()
    {
        for (int start = 0; start < 5; ++start) {
            QProcess vimbo;
            QVERIFY(startVimbo(vimbo, {}));
            auto shown = [&](const char* title) {
                const QString out =
                    run(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(vimbo.processId()), QStringLiteral("--name"),
                         QString::fromLatin1(title)});
                return WId(out.section(u'\n', 0, 0).trimmed().toULongLong());
            };
            WId menu = 0;
            WId background = 0;
            const bool mapped = QTest::qWaitFor(
                [&] { return (menu = shown("14. lecke")) && (background = shown("V I M B O")); }, deadline);
            QTest::qWait(700); // what the compositor stacks once both are mapped
            const bool above = mapped && seenAboveBackground(menu, background);
            vimbo.kill();
            vimbo.waitForFinished();
            QVERIFY2(mapped, "the program's windows did not show");
            QVERIFY2(above, qPrintable(QStringLiteral("start %1: the background covers the main menu").arg(start + 1)));
        }
    }

    // The learner minimises a wrong answer's message box with its title bar's button, and openbox
    // minimises its window with it. A click on the background brings back both, the box above its
    // window and with the keyboard, so that Enter closes it.
    void minimisedMessageBoxComesBack()
    {
        Form* form = nullptr;
        QWidget* answer = nullptr;
        startWithWrongAnswer(form, answer);
        if (QTest::currentTestFailed())
            return;
        // What follows runs inside the box's own event loop, from a timer.
        QString failed;
        bool done = false;
        OnBox script([&](QWidget* box) {
            done = true;
            const WId boxId = box->winId();
            if (!QTest::qWaitFor([&] { return activeWindow() == boxId; }, deadline))
                return void(failed = QStringLiteral("the box did not get the keyboard"));
            xdotool({QStringLiteral("windowminimize"), id(boxId)});
            // openbox minimises the box's window with it; the click comes once both are gone.
            if (!QTest::qWaitFor([&] { return !xGeometry(boxId).viewable && !xGeometry(form->winId()).viewable; },
                                 deadline))
                return void(failed = QStringLiteral("the box and its window were not minimised"));
            clickAt(QPoint(20, 1000)); // on the background, away from every window
            if (!QTest::qWaitFor(
                    [&] {
                        return xGeometry(boxId).viewable && shownAboveBackground(form->winId()) &&
                               stackedAbove(boxId, form->winId()) && activeWindow() == boxId;
                    },
                    deadline))
                failed = QStringLiteral("the box and its window did not come back");
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        });
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY2(QTest::qWaitFor([&] { return done && !QApplication::activeModalWidget(); }, 3 * deadline),
                 "no message box came up and was closed with Enter");
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    // A click on the main menu leaves the About box above it.
    void aboutBoxStaysAboveMenu()
    {
        Form* menu = openWindow(QStringLiteral("alap"));
        QVERIFY(settled(menu));
        Form* about = registry::show(QStringLiteral("sobre"));
        QVERIFY(settled(about));
        QVERIFY(stackedAbove(about->winId(), menu->winId()));
        const QPoint onMenu = menu->client()->mapToGlobal(QPoint(8, menu->client()->height() - 8));
        QVERIFY(!outerRect(about->winId()).contains(onMenu));
        clickAt(onMenu);
        QVERIFY2(QTest::qWaitFor([&] { return activeWindow() == menu->winId(); }, deadline),
                 "the click did not reach the main menu");
        QTest::qWait(300); // what the window manager restacks after the click
        QVERIFY2(stackedAbove(about->winId(), menu->winId()), "the About box fell behind the main menu");
    }

    // A wrong answer's message box, closed with Enter through the X server, and the learner types
    // on at once: the window manager gives the window the keyboard back, and the key typed after
    // the box goes into the answer box.
    void focusBackAfterMessageBox()
    {
        Form* form = nullptr;
        QWidget* answer = nullptr;
        startWithWrongAnswer(form, answer);
        if (QTest::currentTestFailed())
            return;

        BoxCloser closer(QStringLiteral("q")); // typed on straight after the Enter that closes the box
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY2(
            QTest::qWaitFor([&] { return !closer.text().isEmpty() && !QApplication::activeModalWidget(); }, deadline),
            "no message box came up and was closed");
        QVERIFY2(
            QTest::qWaitFor([&] { return activeWindow() == form->winId() && QApplication::focusWidget() == answer; },
                            deadline),
            "the window did not get the keyboard back");
        // The wrong answer's handler clears the box once the box has closed; the key comes after.
        QVERIFY2(QTest::qWaitFor([&] { return uitest::text(answer) == QStringLiteral("q"); }, deadline),
                 qPrintable(QStringLiteral("the key typed after the box is lost: %1").arg(uitest::text(answer))));
    }
};

int main(int argc, char* argv[])
{
    desktop::choosePlatform();
    QApplication app(argc, argv);
    TestDesktop test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop.moc"
