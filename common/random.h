// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The random source of the drills: a callable giving r with 0 <= r < 1. Runs take it in their
// constructor, so tests can fix the order of the draws.
namespace common {

using RandomSource = std::function<double()>;

// The program's source: seeded once from the clock and the system's entropy, so that draws
// made within one tick of the clock never repeat themselves.
RandomSource clockRandom();

// The whole part of (high - low + 1) * r + low, kept within [low, high] whatever r is.
int drawIndex(double r, int low, int high);

} // namespace common
