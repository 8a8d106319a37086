// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main menu and each exercise window to PNG files in the folder given, for the
// README. Run it under Xvfb (tools/screenshots.sh) or on the offscreen platform.
#include "app/fonts.h"
#include "app/form.h"
#include "app/registry.h"
#include "common/random.h"
#include "common/values.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

static void save(Form* form, const QString& folder, const QString& file)
{
    QApplication::processEvents();
    form->grab().save(QDir(folder).filePath(file));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    fonts::setUpLook();
    registry::addProgramWindows();
    // The same items every time: the first of each run that is not yet done.
    common::setRandomSource([] { return 0.0; });
    // No message box may hold the tool up.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(50);
    Form* menu = registry::show(QStringLiteral("alap"));
    save(menu, folder, QStringLiteral("alap.png"));
    save(registry::show(QStringLiteral("sobre")), folder, QStringLiteral("sobre.png"));
    registry::unload(QStringLiteral("sobre"));
    struct Shot
    {
        const char* window;
        short selector;
        const char* file;
    };
    for (const Shot& shot :
         {Shot{"tevu1", 0, "tevu1.png"}, Shot{"tevu2", 2, "tevu2-ex2.png"}, Shot{"tevu2", 3, "tevu2-ex3.png"},
          Shot{"tevu2", 4, "tevu2-ex4.png"}, Shot{"tevu5", 0, "tevu5.png"}, Shot{"tevu6", 0, "tevu6.png"}}) {
        common::selector = shot.selector;
        Form* form = registry::show(QString::fromLatin1(shot.window));
        if (auto* start = form->control<QPushButton>(QStringLiteral("Command1")))
            start->click();
        QWidget* keys = nullptr;
        for (const char* panel : {"Label6", "Label5", "Label3"}) {
            if (QWidget* w = form->control(QString::fromLatin1(panel)); w && w->isHidden() && !keys)
                keys = w;
        }
        if (keys)
            keys->show();
        save(form, folder, QString::fromLatin1(shot.file));
        registry::unload(form);
        QApplication::processEvents();
    }
    return 0;
}
