// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/feedback.h"
#include "common/desktop.h"
#include "common/values.h"
#include "support/uitest.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using namespace uitest;

namespace {

quint32 rgb(const QColor& colour)
{
    return colour.rgb() & 0xFFFFFF;
}

// The darkest pixel drawn inside a box (its border left out) and the box's background there.
struct Ink
{
    quint32 darkest = 0xFFFFFF;
    int rowsInked = 0; // rows of the box's inside that hold any ink
};

Ink inkOf(const QImage& image, QRgb background)
{
    Ink ink;
    for (int y = 2; y < image.height() - 2; ++y) {
        bool inked = false;
        for (int x = 2; x < image.width() - 2; ++x) {
            const quint32 pixel = image.pixel(x, y) & 0xFFFFFF;
            if (pixel == background)
                continue;
            inked = true;
            if (qGray(QRgb(pixel)) < qGray(QRgb(ink.darkest)))
                ink.darkest = pixel;
        }
        ink.rowsInked += inked;
    }
    return ink;
}

Ink inkOf(QWidget* box)
{
    return inkOf(box->grab().toImage(), box->palette().color(QPalette::Disabled, QPalette::Base).rgb() & 0xFFFFFF);
}

// A picture's ink on the colour of its top left corner.
Ink inkOf(const QImage& image)
{
    return inkOf(image, image.pixel(2, 2) & 0xFFFFFF);
}

// Every window's client area and a message box drawn into a folder, one PNG each: the child
// process of themesDrawnAsDefault, on the desktop look its environment gives.
int drawEveryWindow(const QString& folder)
{
    setUpProgram();
    struct Shot
    {
        const char* name;
        int selector;
    };
    for (const Shot& shot : {Shot{"alap", 0}, Shot{"sobre", 0}, Shot{"tevu1", 0}, Shot{"tevu2", 2}, Shot{"tevu2", 3},
                             Shot{"tevu2", 4}, Shot{"tevu5", 0}, Shot{"tevu6", 0}}) {
        Form* form = showWindow(QString::fromLatin1(shot.name), shot.selector);
        settle();
        form->client()->grab().save(
            QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(shot.name).arg(shot.selector)));
    }
    QTimer::singleShot(0, [folder] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->grab().save(QDir(folder).filePath(QStringLiteral("message.png")));
            static_cast<QMessageBox*>(box)->done(0);
        }
    });
    common::message(QMessageBox::Critical, QStringLiteral("Sorry, it's wrong. Try again."));
    unloadAll();
    return 0;
}

} // namespace

// How the windows look on a learner's desktop: greyed text that can be read, window and box
// sizes that hold, the focus a fresh main menu starts with, message boxes wide enough for their
// title, and the colours of tevu2's buttons.
class TestLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpProgram(); }
    void init() { m_watch.arm(); }
    void cleanup()
    {
        m_watch.take();
        m_watch.disarm();
        unloadAll();
    }

    void greyedTextReadable_data() { everyWindow_data(); }
    void greyedTextReadable();
    void greyedPiecesAndRightGapsDrawnReadable();
    void greyFollowsTheBackground_data();
    void greyFollowsTheBackground();
    void aboutBoxKeepsItsClientSize();
    void menuStartsOnTheFirstExercise();
    void messageBoxesFitTheirTitle_data();
    void messageBoxesFitTheirTitle();
    void tevu2ButtonsAreWhite_data();
    void tevu2ButtonsAreWhite();
    void cutSecondLineNotShown();
    void themesDrawnAsDefault_data();
    void themesDrawnAsDefault();

private:
    ModalWatcher m_watch;
};

// Every disabled box of every window: its greyed text reads at 4.5:1 or better against the box's
// own background and is plainly lighter than its enabled text; where the box's own colours
// cannot give both (white on red), at 3:1.
void TestLooks::greyedTextReadable()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    Form* form = showWindow(name, selector);
    QVERIFY(form);
    for (TextBox* box : form->findChildren<TextBox*>()) {
        box->setEnabled(false); // every box, as any of them may be disabled
        const QPalette p = box->palette();
        const quint32 grey = rgb(p.color(QPalette::Disabled, QPalette::Text));
        const quint32 back = rgb(p.color(QPalette::Disabled, QPalette::Base));
        const quint32 text = rgb(p.color(QPalette::Active, QPalette::Text));
        const double wanted = desktop::contrastRatio(text, back) >= 4.5 * 1.25 ? 4.5 : 3.0;
        QVERIFY2(
            desktop::contrastRatio(grey, back) >= wanted,
            qPrintable(QStringLiteral("%1: grey %2 on %3").arg(box->objectName()).arg(grey, 6, 16).arg(back, 6, 16)));
        QVERIFY2(desktop::contrastRatio(grey, back) < desktop::contrastRatio(text, back) &&
                     desktop::contrastRatio(grey, text) >= 1.25,
                 qPrintable(QStringLiteral("%1: grey %2 hardly differs from %3")
                                .arg(box->objectName())
                                .arg(grey, 6, 16)
                                .arg(text, 6, 16)));
    }
}

// What the learner sees in exercise 6: the fixed pieces and a gap answered right, as drawn.
void TestLooks::greyedPiecesAndRightGapsDrawnReadable()
{
    Form* form = showWindow(QStringLiteral("tevu6"), 0);
    click(form->control(QStringLiteral("Command1")));
    QWidget* gap = form->control("Text2", 0);
    focus(gap);
    type(gap, QStringLiteral("ok"));
    pressEnter(gap);
    settle();
    QVERIFY(!gap->isEnabled());
    for (QWidget* box : {form->control("Text1", 0), gap}) {
        const quint32 back = rgb(box->palette().color(QPalette::Disabled, QPalette::Base));
        const Ink ink = inkOf(box);
        QVERIFY2(ink.rowsInked > 0, qPrintable(box->objectName()));
        QVERIFY2(
            desktop::contrastRatio(ink.darkest, back) >= 4.5,
            qPrintable(
                QStringLiteral("%1: ink %2 on %3").arg(box->objectName()).arg(ink.darkest, 6, 16).arg(back, 6, 16)));
        QVERIFY2(qGray(QRgb(ink.darkest)) > 0x30, qPrintable(box->objectName() + " is drawn as if enabled"));
    }
}

void TestLooks::greyFollowsTheBackground_data()
{
    QTest::addColumn<uint>("background");
    QTest::addColumn<uint>("text");
    QTest::newRow("white") << 0xFFFFFFu << 0x000000u;
    QTest::newRow("exercise 6 gap") << 0xD0C0C0u << 0x000000u;
    QTest::newRow("button face") << 0xC0C0C0u << 0x000000u;
    QTest::newRow("dark red text") << 0xFFFFFFu << 0x400000u;
    QTest::newRow("white on red") << 0xFF0000u << 0xFFFFFFu; // 4:1, no room for 4.5:1 and lighter
    QTest::newRow("light text on dark") << 0x404040u << 0xFFFFC0u;
    QTest::newRow("black on black") << 0x000000u << 0x000000u;
}

// The classic grey where it reads, a darker one where the background needs it; always between
// the background and the enabled text.
void TestLooks::greyFollowsTheBackground()
{
    QFETCH(uint, background);
    QFETCH(uint, text);
    const quint32 grey = desktop::greyedText(background, text);
    const double contrast = desktop::contrastRatio(background, text);
    if (contrast < 3.0) {
        QCOMPARE(grey, quint32(text));
        return;
    }
    QVERIFY(desktop::contrastRatio(grey, background) >= (contrast >= 4.5 * 1.25 ? 4.5 : 3.0));
    QVERIFY(desktop::contrastRatio(grey, background) < desktop::contrastRatio(text, background));
    if (background == 0xFFFFFF && text == 0)
        QCOMPARE(grey, 0x767676u); // the classic grey, just dark enough
}

// 5445 x 3405 twips, whatever hidden controls lie below.
void TestLooks::aboutBoxKeepsItsClientSize()
{
    Form* sobre = showWindow(QStringLiteral("sobre"), 0);
    QCOMPARE(sobre->client()->size(), QSize(363, 227));
    QCOMPARE(sobre->size(), QSize(363, 227)); // no menu bar
}

// Enter on a fresh main menu opens exercise 1 rather than ending the program.
void TestLooks::menuStartsOnTheFirstExercise()
{
    Form* menu = showWindow(QStringLiteral("alap"), 0);
    menu->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(menu));
    QCOMPARE(menu->focusWidget(), menu->control(QStringLiteral("AniButton1")));
    QTest::keyClick(menu->focusWidget(), Qt::Key_Return);
    settle();
    QVERIFY(window(QStringLiteral("tevu1")));
    QVERIFY(window(QStringLiteral("hatter")));
}

void TestLooks::messageBoxesFitTheirTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong answer") << QString() << QStringLiteral("Sorry, it's wrong. Try again.");
    QTest::newRow("short text") << QString() << QStringLiteral("t");
    QTest::newRow("about") << QStringLiteral("About Vimbo!") << QStringLiteral("x");
    QTest::newRow("long title") << QString(80, u'W') << QStringLiteral("x"); // as wide as the screen
}

void TestLooks::messageBoxesFitTheirTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    startProgram();
    const QString shown = title.isNull() ? common::apptitle : title;
    QVERIFY(common::titleWidth(shown) > QFontMetrics(QApplication::font()).horizontalAdvance(shown));
    int width = 0;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            box->done(0);
        }
    });
    m_watch.disarm(); // this box is closed here, once measured
    common::message(QMessageBox::Critical, text, title);
    const int wanted = qMin(common::titleWidth(shown), QApplication::primaryScreen()->availableGeometry().width());
    QVERIFY2(width >= wanted, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(wanted)));
}

void TestLooks::tevu2ButtonsAreWhite_data()
{
    QTest::addColumn<int>("selector");
    QTest::newRow("exercise 2") << 2;
    QTest::newRow("exercise 4") << 4;
}

// Every button but Plus and Char has the window colour, white, as drawn, before and after Start.
void TestLooks::tevu2ButtonsAreWhite()
{
    QFETCH(int, selector);
    Form* form = showWindow(QStringLiteral("tevu2"), selector);
    for (int round = 0; round < 2; ++round) {
        for (QPushButton* button : form->client()->findChildren<QPushButton*>()) {
            if (button->isHidden())
                continue;
            const bool white =
                button->objectName() != QLatin1String("Plus") && button->objectName() != QLatin1String("Command9");
            const QImage image = button->grab().toImage();
            const quint32 face = image.pixel(4, image.height() / 2) & 0xFFFFFF;
            QVERIFY2((face == 0xFFFFFF) == white,
                     qPrintable(QStringLiteral("%1 face %2").arg(button->objectName()).arg(face, 6, 16)));
        }
        click(form->control(QStringLiteral("Command1")));
    }
}

// Exercise 6's ", más családoknál hideg" wraps in its box: only its first line shows.
void TestLooks::cutSecondLineNotShown()
{
    Form* form = showWindow(QStringLiteral("tevu6"), 0);
    auto* piece = form->control<TextBox>("Text1", 27);
    QCOMPARE(piece->text(), QStringLiteral(", más családoknál hideg"));
    QVERIFY(piece->document()->size().height() > piece->viewport()->height()); // it does wrap
    const QImage image = piece->grab().toImage();
    const QRgb background = piece->palette().color(QPalette::Disabled, QPalette::Base).rgb();
    const int lineBottom = 1 + int(piece->document()->documentMargin()) + piece->fontMetrics().height();
    for (int y = lineBottom + 1; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) // inside the border
            QVERIFY2(image.pixel(x, y) == background, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }
    QVERIFY(inkOf(piece).rowsInked > 5); // the first line shows
}

void TestLooks::themesDrawnAsDefault_data()
{
    // Each theme as a learner's desktop sets it: its name, its settings, and a configuration file
    // below XDG_CONFIG_HOME. The desktop's font is the default look's, so that only colours differ.
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("configFile");
    QTest::addColumn<QString>("config");
    QTest::newRow("GNOME's dark style") << QStringLiteral("gtk3")
                                        << QStringList{QStringLiteral("GTK_THEME=Adwaita:dark"),
                                                       // GTK keeps what it allocates at its start.
                                                       QStringLiteral("ASAN_OPTIONS=detect_leaks=0")}
                                        << QStringLiteral("gtk-3.0/settings.ini")
                                        << QStringLiteral("[Settings]\ngtk-font-name=Sans Serif 9\n");
    QTest::newRow("qt6ct's darker scheme")
        << QStringLiteral("qt6ct") << QStringList() << QStringLiteral("qt6ct/qt6ct.conf")
        << QStringLiteral("[Appearance]\ncustom_palette=true\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n");
}

// Under a dark desktop theme every window and a message box are drawn pixel for pixel as under
// the default look: the colours that the windows leave to the system are the program's own.
void TestLooks::themesDrawnAsDefault()
{
    QFETCH(QString, theme);
    QFETCH(QStringList, settings);
    QFETCH(QString, configFile);
    QFETCH(QString, config);
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        QSKIP("Xvfb is missing (make deps installs it)");
    // GTK reads its theme over an X display of its own, while the windows are drawn offscreen.
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24")});
    QVERIFY(xvfb.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return xvfb.canReadLine(); }, 10000));
    const QString display = u':' + QString::fromLatin1(xvfb.readLine().trimmed());
    auto stopXvfb = qScopeGuard([&] {
        xvfb.terminate();
        xvfb.waitForFinished();
    });

    QTemporaryDir work;
    auto draw = [&](const QString& folder, const QString& platformTheme, const QStringList& extra) {
        QDir(work.path()).mkpath(folder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORMTHEME", "GTK_THEME", "QT_STYLE_OVERRIDE", "XDG_CONFIG_HOME"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(folder + QStringLiteral("/config")));
        environment.insert(QStringLiteral("VIMBO_DRAW_TO"), work.filePath(folder));
        if (!platformTheme.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), platformTheme);
        for (const QString& setting : extra)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    };
    const QString configPath = work.filePath(QStringLiteral("theme/config/") + configFile);
    QDir().mkpath(QFileInfo(configPath).path());
    QFile file(configPath);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(config.toUtf8()) > 0);
    file.close();
    QVERIFY2(draw(QStringLiteral("default"), QString(), {}), "the default look was not drawn");
    QVERIFY2(draw(QStringLiteral("theme"), theme, settings), "the themed look was not drawn");

    const QStringList shots = QDir(work.filePath(QStringLiteral("default"))).entryList({QStringLiteral("*.png")});
    QCOMPARE(shots.size(), 9);
    for (const QString& shot : shots) {
        const QImage plain(work.filePath(QStringLiteral("default/") + shot));
        const QImage themed(work.filePath(QStringLiteral("theme/") + shot));
        if (shot == QLatin1String("message.png")) {
            // A message box is drawn in the desktop's font, so its size may differ: its face and
            // its darkest ink are the default look's.
            QCOMPARE(themed.pixel(2, 2), plain.pixel(2, 2));
            QCOMPARE(inkOf(themed).darkest, inkOf(plain).darkest);
            continue;
        }
        QVERIFY2(themed.size() == plain.size(), qPrintable(shot));
        int differing = 0;
        QPoint first;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != themed.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
            }
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ, the first at %3,%4: %5 instead of %6")
                                                .arg(shot)
                                                .arg(differing)
                                                .arg(first.x())
                                                .arg(first.y())
                                                .arg(themed.pixel(first) & 0xFFFFFF, 6, 16, QChar(u'0'))
                                                .arg(plain.pixel(first) & 0xFFFFFF, 6, 16, QChar(u'0'))));
    }
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (const QString folder = qEnvironmentVariable("VIMBO_DRAW_TO"); !folder.isEmpty())
        return drawEveryWindow(folder);
    TestLooks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_looks.moc"
