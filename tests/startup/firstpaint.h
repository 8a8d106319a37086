// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What both start-up probes measure, in one place so that they measure alike: when the process
// started, and when a set of top-level windows (by objectName) has first been painted.

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

// Under callgrind a probe dumps the instructions of each step on its own; outside valgrind, or
// without its headers, these requests cost nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace startupprobe {

// Now on the clock that /proc counts a process's start in, in nanoseconds.
inline qint64 bootNs()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// When the kernel created this process (before exec, the dynamic loader and static constructors),
// from field 22 of /proc/self/stat: clock ticks since boot, so only to 1/CLK_TCK s (10 ms). -1 if
// it cannot be read.
inline qint64 processStartNs()
{
    std::FILE* file = std::fopen("/proc/self/stat", "r");
    if (!file)
        return -1;
    char buffer[1024];
    const size_t size = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[size] = '\0';
    // The command name in field 2 may hold spaces and parentheses: count from its last ')'.
    const char* p = nullptr;
    for (size_t i = 0; i < size; ++i) {
        if (buffer[i] == ')')
            p = buffer + i + 1;
    }
    if (!p)
        return -1;
    int field = 2;
    while (*p && field < 22) {
        while (*p == ' ')
            ++p;
        ++field;
        if (field == 22)
            break;
        while (*p && *p != ' ')
            ++p;
    }
    unsigned long long ticks = 0;
    if (std::sscanf(p, "%llu", &ticks) != 1)
        return -1;
    const long perSecond = sysconf(_SC_CLK_TCK);
    return qint64(ticks) * (1000000000 / (perSecond > 0 ? perSecond : 100));
}

inline double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Watches every event of the application for paint events. expect() names the windows to wait
// for; once each has had a paint event of its own or of a child, done runs from a zero timer,
// that is after the painting and flushing of that frame has finished.
class PaintWatcher : public QObject
{
public:
    PaintWatcher() { QCoreApplication::instance()->installEventFilter(this); }

    void expect(const QStringList& windows, std::function<void()> done)
    {
        m_waiting = windows;
        m_order.clear();
        m_done = std::move(done);
    }
    // The windows of the last expect() in the order of their first paint.
    QString order() const { return m_order.join(u','); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_waiting.isEmpty() || !watched->isWidgetType())
            return false;
        const QString window = static_cast<QWidget*>(watched)->window()->objectName();
        if (m_waiting.removeOne(window)) {
            m_order.append(window);
            if (m_waiting.isEmpty())
                QTimer::singleShot(0, this, [this] {
                    auto done = std::move(m_done);
                    m_done = nullptr;
                    done();
                });
        }
        return false;
    }

private:
    QStringList m_waiting;
    QStringList m_order;
    std::function<void()> m_done;
};

// Prints the start-up figures in the form the bench script reads.
inline void reportStartup(qint64 mainNs, const QString& order)
{
    const qint64 now = bootNs();
    const qint64 start = processStartNs();
    std::printf("startup_from_process_ms=%.3f startup_from_main_ms=%.3f paint_order=%s\n",
                start < 0 ? -1.0 : ms(now - start), ms(now - mainNs), qPrintable(order));
    std::fflush(stdout);
}

// Ends a probe that never saw its windows painted, so that a run cannot hang.
inline void armWatchdog(int seconds)
{
    QTimer::singleShot(seconds * 1000, QCoreApplication::instance(), [seconds] {
        std::fprintf(stderr, "no first paint within %d s\n", seconds);
        QCoreApplication::exit(3);
    });
}

} // namespace startupprobe
