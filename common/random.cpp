// SPDX-FileCopyrightText: 2026 The Vimbo! developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/random.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <random>

namespace common {

RandomSource clockRandom()
{
    // Seeded at the first draw, not when the source is made: a window asks for its source when it
    // opens, and the learner may leave it without ever drawing.
    auto engine = std::make_shared<std::optional<std::mt19937_64>>();
    return [engine]() {
        if (!*engine) {
            std::random_device entropy;
            const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
            std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32), entropy(),
                               entropy()};
            engine->emplace(seed);
        }
        const double r = std::uniform_real_distribution<double>(0.0, 1.0)(**engine);
        return r < 1.0 ? r : 0.0;
    };
}

int drawIndex(double r, int low, int high)
{
    if (!(r >= 0.0))
        r = 0.0;
    // In double throughout: the width of a range as wide as int's own does not fit an int.
    const double value = std::floor((static_cast<double>(high) - low + 1) * r + low);
    if (value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

int drawUntaken(const RandomSource& random, int low, int high, int attempts, const std::function<bool(int)>& taken)
{
    int index = low;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        index = drawIndex(random ? random() : 0.0, low, high);
        if (!taken(index))
            return index;
    }
    const int span = high - low + 1;
    for (int step = 1; step <= span; ++step) {
        const int candidate = low + (index - low + step) % span;
        if (!taken(candidate))
            return candidate;
    }
    return -1;
}

namespace {
RandomSource& chosenSource()
{
    static RandomSource source;
    return source;
}
} // namespace

RandomSource randomSource()
{
    return chosenSource() ? chosenSource() : clockRandom();
}

void setRandomSource(RandomSource source)
{
    chosenSource() = std::move(source);
}

} // namespace common
