// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Vimbo! as app/main.cpp does and reports when the main menu is first painted over its
// background. With --open it then opens each exercise window from the main menu and goes back,
// reporting how long each window took to its first paint.

#include "app/fonts.h"
#include "app/registry.h"
#include "speech/desktopvoice.h"
#include "speech/readaloud.h"
#include "tests/startup/firstpaint.h"

#include <QApplication>
#include <cstring>
#include <optional>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

struct Step
{
    const char* label;
    const char* window;
    std::optional<short> selector;
};

const std::vector<Step> steps = {
    {"tevu1", "tevu1", std::nullopt}, {"tevu2/2", "tevu2", 2},          {"tevu2/3", "tevu2", 3},
    {"tevu2/4", "tevu2", 4},          {"tevu5", "tevu5", std::nullopt}, {"tevu6", "tevu6", std::nullopt},
};

// Under callgrind each opening and each return is dumped on its own, named after the step; outside
// valgrind these requests cost nothing.
void dumpInstructions(const char* what, const char* label)
{
    const QByteArray name = QByteArray(what) + ' ' + label;
    CALLGRIND_DUMP_STATS_AT(name.constData());
    (void)name;
}

void openNext(startupprobe::PaintWatcher& watcher, size_t index)
{
    if (index == steps.size()) {
        QCoreApplication::exit(0);
        return;
    }
    const Step& step = steps[index];
    const QString window = QString::fromLatin1(step.window);
    const qint64 opened = startupprobe::bootNs();
    watcher.expect({window}, [&watcher, index, window, opened] {
        const Step& step = steps[index];
        std::printf("open %s ms=%.3f\n", step.label, startupprobe::ms(startupprobe::bootNs() - opened));
        std::fflush(stdout);
        dumpInstructions("open", step.label);
        const qint64 back = startupprobe::bootNs();
        watcher.expect({QStringLiteral("alap")}, [&watcher, index, back] {
            std::printf("back %s ms=%.3f\n", steps[index].label, startupprobe::ms(startupprobe::bootNs() - back));
            std::fflush(stdout);
            dumpInstructions("back", steps[index].label);
            openNext(watcher, index + 1);
        });
        CALLGRIND_ZERO_STATS;
        registry::open(registry::find(window), QStringLiteral("alap"));
    });
    CALLGRIND_ZERO_STATS;
    registry::open(registry::find(QStringLiteral("alap")), window, step.selector);
}

} // namespace

int main(int argc, char* argv[])
{
    const qint64 mainNs = startupprobe::bootNs();
    const bool openWindows = argc > 1 && std::strcmp(argv[1], "--open") == 0;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vimbo"));
    fonts::setUpLook();
    registry::addProgramWindows();
    // As the program: the voice is made only when Read aloud is switched on, which no run here does.
    speech::ReadAloud::instance().setVoiceFactory(speech::desktopVoice);
    startupprobe::PaintWatcher watcher;
    watcher.expect({QStringLiteral("hatter"), QStringLiteral("alap")}, [&] {
        startupprobe::reportStartup(mainNs, watcher.order());
        if (openWindows)
            openNext(watcher, 0);
        else
            QCoreApplication::exit(0);
    });
    startupprobe::armWatchdog(300);
    registry::show(QStringLiteral("alap"));
    return QApplication::exec();
}
