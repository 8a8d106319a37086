// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The random source of the drills: a callable giving r with 0 <= r < 1. Runs take it in their
// constructor, so tests can fix the order of the draws.
namespace common {

using RandomSource = std::function<double()>;

// The program's source: seeded once, at its first draw, from the clock and the system's entropy,
// so that draws made within one tick of the clock never repeat themselves.
RandomSource clockRandom();

// The whole part of (high - low + 1) * r + low, kept within [low, high] whatever r is.
int drawIndex(double r, int low, int high);

// A draw of an index from low to high that is not `taken`: a fresh r for every attempt, until one
// hits an index not taken. A source that keeps hitting taken ones must not hang a window, so after
// `attempts` misses in a row the draw takes the first index not taken after the one it hit last,
// going round from high to low. -1 when every index is taken. An empty source gives r = 0.
int drawUntaken(const RandomSource& random, int low, int high, int attempts, const std::function<bool(int)>& taken);

// The source the runs of every window draw from, one seam for the whole program: the clock's (a
// fresh clockRandom() for each window that asks), unless setRandomSource has put another in its
// place. Tests put a scripted one there; an empty source brings the clock's back.
RandomSource randomSource();
void setRandomSource(RandomSource source);

} // namespace common
