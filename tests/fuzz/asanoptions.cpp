// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The address sanitizer's defaults for the fuzzers. It records where each block was allocated;
// Qt is built without frame pointers, so beyond the first frames those records are noise, and
// every new one stays in the sanitizer's store for good, which makes each allocation slower the
// longer a fuzzer runs (a quarter of the speed was lost within a minute). Two frames still name
// the routine that allocated.
extern "C" const char* __asan_default_options()
{
    return "malloc_context_size=2";
}
