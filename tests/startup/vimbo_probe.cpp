// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Vimbo! as app/main.cpp does and reports when the main menu is first painted over its
// background. With --open it then opens each exercise window from the main menu and goes back,
// twice (the first time, and once the program has seen every window), and goes from window to
// window through the go-to buttons, reporting how long each window took to its first paint.
// With --shapes DIR it writes the shape of the main menu and of each exercise window to DIR, for
// the bare Qt program that builds the same windows (window-shape-probe).

#include "app/fonts.h"
#include "app/form.h"
#include "app/registry.h"
#include "speech/desktopvoice.h"
#include "speech/readaloud.h"
#include "tests/startup/firstpaint.h"
#include "tests/startup/windowshape.h"

#include <QApplication>
#include <QPushButton>
#include <cstring>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// first: an opening from the main menu, the first of its window; open: the same once every
// window has been seen; back: the return to the main menu; goto: a go-to button of an exercise
// window; via: a step on the way, not reported.
struct Step
{
    const char* kind;
    QByteArray label;
    const char* window;
    std::optional<short> selector;
    int goTo = 0; // the exercise whose go-to button opens the window
};

struct Opening
{
    const char* label;
    const char* window;
    std::optional<short> selector;
};

const Opening openings[] = {
    {"tevu1", "tevu1", std::nullopt}, {"tevu2-2", "tevu2", 2},          {"tevu2-3", "tevu2", 3},
    {"tevu2-4", "tevu2", 4},          {"tevu5", "tevu5", std::nullopt}, {"tevu6", "tevu6", std::nullopt},
};

std::vector<Step> steps()
{
    std::vector<Step> list;
    for (const char* round : {"first", "open"}) {
        for (const Opening& o : openings) {
            list.push_back({round, o.label, o.window, o.selector});
            list.push_back({"back", o.label, "alap", std::nullopt});
        }
    }
    list.push_back({"via", "tevu1", "tevu1", std::nullopt});
    // Labelled as the openings are: "tevu2-2" is tevu2 with exercise 2.
    const std::tuple<const char*, const char*, int> chain[] = {{"tevu2", "tevu2-2", 2},
                                                               {"tevu5", "tevu5", 5},
                                                               {"tevu6", "tevu6", 6},
                                                               {"tevu5", "tevu5", 5},
                                                               {"tevu1", "tevu1", 1}};
    QByteArray from = "tevu1";
    for (const auto& [window, label, exercise] : chain) {
        list.push_back({"goto", from + '>' + label, window, std::nullopt, exercise});
        from = label;
    }
    list.push_back({"back", "goto", "alap", std::nullopt});
    return list;
}

// Under callgrind each step is dumped on its own, named after it; outside valgrind these
// requests cost nothing.
void dumpInstructions(const Step& step)
{
    const QByteArray name = QByteArray(step.kind) + ' ' + step.label;
    CALLGRIND_DUMP_STATS_AT(name.constData());
    (void)name;
}

QPushButton* goToButton(Form* form, int exercise)
{
    const QString caption = QStringLiteral("&%1").arg(exercise);
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        if (button->text() == caption && button->isEnabled())
            return button;
    }
    return nullptr;
}

void runStep(startupprobe::PaintWatcher& watcher, const std::vector<Step>& list, size_t index, QString current)
{
    if (index == list.size()) {
        QCoreApplication::exit(0);
        return;
    }
    const Step& step = list[index];
    const QString window = QString::fromLatin1(step.window);
    Form* from = registry::find(current);
    QPushButton* button = step.goTo ? goToButton(from, step.goTo) : nullptr;
    if (!from || (step.goTo && !button)) {
        std::fprintf(stderr, "step %s %s: no way there from %s\n", step.kind, step.label.constData(),
                     qPrintable(current));
        QCoreApplication::exit(4);
        return;
    }
    const qint64 started = startupprobe::bootNs();
    watcher.expect({window}, [&watcher, &list, index, window, started] {
        const Step& step = list[index];
        if (std::strcmp(step.kind, "via") != 0) {
            std::printf("%s %s ms=%.3f\n", step.kind, step.label.constData(),
                        startupprobe::ms(startupprobe::bootNs() - started));
            std::fflush(stdout);
            dumpInstructions(step);
        }
        runStep(watcher, list, index + 1, window);
    });
    CALLGRIND_ZERO_STATS;
    if (button)
        button->click();
    else
        registry::open(from, window, step.selector);
}

// Opens each exercise window from the main menu and writes its shape, and the main menu's.
void saveShapes(startupprobe::PaintWatcher& watcher, const QString& dir, size_t index)
{
    if (index == std::size(openings)) {
        const bool saved = windowshape::save(registry::find(QStringLiteral("alap")), dir, QStringLiteral("alap"));
        QCoreApplication::exit(saved ? 0 : 5);
        return;
    }
    const Opening& o = openings[index];
    const QString window = QString::fromLatin1(o.window);
    watcher.expect({window}, [&watcher, dir, index, window] {
        if (!windowshape::save(registry::find(window), dir, QString::fromLatin1(openings[index].label))) {
            QCoreApplication::exit(5);
            return;
        }
        watcher.expect({QStringLiteral("alap")}, [&watcher, dir, index] { saveShapes(watcher, dir, index + 1); });
        registry::open(registry::find(window), QStringLiteral("alap"));
    });
    registry::open(registry::find(QStringLiteral("alap")), window, o.selector);
}

} // namespace

int main(int argc, char* argv[])
{
    const qint64 mainNs = startupprobe::bootNs();
    const bool openWindows = argc > 1 && std::strcmp(argv[1], "--open") == 0;
    const bool shapes = argc > 2 && std::strcmp(argv[1], "--shapes") == 0;
    const QString shapeDir = shapes ? QString::fromLocal8Bit(argv[2]) : QString();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vimbo"));
    fonts::setUpLook();
    registry::addProgramWindows();
    // As the program: the voice is made only when Read aloud is switched on, which no run here does.
    speech::ReadAloud::instance().setVoiceFactory(speech::desktopVoice);
    startupprobe::PaintWatcher watcher;
    const std::vector<Step> list = steps();
    watcher.expect({QStringLiteral("hatter"), QStringLiteral("alap")}, [&] {
        startupprobe::reportStartup(mainNs, watcher.order());
        if (openWindows)
            runStep(watcher, list, 0, QStringLiteral("alap"));
        else if (shapes)
            saveShapes(watcher, shapeDir, 0);
        else
            QCoreApplication::exit(0);
    });
    startupprobe::armWatchdog(300);
    registry::show(QStringLiteral("alap"));
    return QApplication::exec();
}
