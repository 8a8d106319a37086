// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <ctime>
#include <malloc.h>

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

// Keeps freed memory in the process rather than giving it back to the system at once. Otherwise
// a text of some tens of kilobytes costs fresh pages from the system at every run, and one of a
// few kilobytes does not, which makes a linear routine look slower than it is on the longer text.
inline void keepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace testsupport
