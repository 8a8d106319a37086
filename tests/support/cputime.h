// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <ctime>

// The processor time this thread has used, in nanoseconds. Tests that compare the cost of two
// pieces of work time them by it, so that a busy machine, which takes the processor away now and
// then, does not count against the work it interrupts.
namespace testsupport {

inline qint64 threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace testsupport
