// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A plain Qt Widgets program with the two windows Vimbo! opens with: a maximised background and a
// main menu of six exercise buttons with their labels. It is the yardstick of the start-up
// benchmark and reports, as the Vimbo! probe does, when its main menu is first painted.

#include "firstpaint.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the two windows on the stack of main, sets up a paint watcher for them and then runs the
// event loop. The watcher is given the windows' object names, and its callback passes the reading
// taken at the top of main, with the paint order, to reportStartup and ends the loop with code 0.
// The watcher and the watchdog are in place before either window is shown, so no paint can come
// ahead of them. The bold fonts of the caption, the buttons and the labels come from one helper,
// which takes sizes in points, fractions included.
static QFont boldFont(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

int main(int argc, char* argv[])
{
    // Read before QApplication is constructed, so that the cost of setting up Qt falls after this
    // reading.
    const qint64 mainNs = startupprobe::bootNs();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bare"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/window.png")));

    QWidget background;
    // The same string stands in the list given to expect below; change both together.
    background.setObjectName(QStringLiteral("hatter"));
    background.setWindowTitle(QStringLiteral("   V I M B O  !"));
    QPalette backgroundPalette = background.palette();
    backgroundPalette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    background.setPalette(backgroundPalette);

    QMainWindow menu;
    menu.setObjectName(QStringLiteral("alap"));
    menu.setWindowTitle(QStringLiteral("  Vimbo! 14. lecke"));
    QMenu* help = menu.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&About..."), &menu,
                    [&menu] { QMessageBox::about(&menu, QStringLiteral("About"), QStringLiteral("Vimbo!")); });
    help->addAction(QStringLiteral("&How to ..."));

    // Created without a parent: setCentralWidget hands it to the menu, and the layouts give it the
    // widgets added to them.
    auto* central = new QWidget;
    // A child widget paints its palette's Window colour only with this on; without it the grey set
    // below would not show.
    central->setAutoFillBackground(true);
    QPalette menuPalette = central->palette();
    menuPalette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    central->setPalette(menuPalette);
    central->setMinimumSize(399, 461);
    auto* layout = new QVBoxLayout(central);

    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* caption = new QLabel(QStringLiteral("Choose an exercise and click the icon"));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(boldFont(QStringLiteral("Liberation Serif"), 14.25));
    (new QVBoxLayout(panel))->addWidget(caption);
    layout->addWidget(panel);

    const char* const texts[6] = {"Put in the correct suffixes.  (-val, -vel)",
                                  "Answer the questions using the words in brackets.",
                                  "Put in the correct verbal suffixes.",
                                  "Make sentences. Use reported speech.",
                                  "Fill in the gaps.",
                                  "Fill in the gaps."};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        // Counts from 1 where the rows count from 0: row 0 takes ex1.png and the shortcut Alt+1,
        // row 5 ex6.png and Alt+6.
        auto* button =
            new QPushButton(QIcon(QStringLiteral(":/icons/ex%1.png").arg(i + 1)), QStringLiteral("&%1").arg(i + 1));
        button->setIconSize(QSize(32, 32));
        button->setFixedSize(81, 42);
        button->setFont(boldFont(QStringLiteral("Liberation Sans"), 13.5));
        auto* label = new QLabel(QString::fromLatin1(texts[i]));
        label->setWordWrap(true);
        label->setFont(boldFont(QStringLiteral("Liberation Serif"), 12));
        grid->addWidget(button, i, 0);
        grid->addWidget(label, i, 1);
    }
    layout->addLayout(grid);

    auto* end = new QPushButton(QStringLiteral("&End"));
    end->setFont(boldFont(QStringLiteral("Liberation Sans"), 12));
    end->setFixedSize(81, 33);
    // Also ends with code 0, but writes no report.
    QObject::connect(end, &QPushButton::clicked, &app, &QApplication::quit);
    layout->addWidget(end, 0, Qt::AlignHCenter);
    menu.setCentralWidget(central);

    startupprobe::PaintWatcher watcher;
    // The callback holds mainNs and the watcher by reference; both live until exec returns.
    watcher.expect({QStringLiteral("hatter"), QStringLiteral("alap")}, [&] {
        startupprobe::reportStartup(mainNs, watcher.order());
        QCoreApplication::exit(0);
    });
    startupprobe::armWatchdog(300);
    background.showMaximized();
    menu.show();
    return QApplication::exec();
}
