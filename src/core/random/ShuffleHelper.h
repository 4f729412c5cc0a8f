#pragma once

#include "engine/math/Random.h"
#include "engine/time/DateTime.h"

#include <utility>
#include <vector>

namespace ShuffleHelper {

// In place. Seeded from the clock, so it takes nothing from the game's own random numbers.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    engine::RandomSource random(static_cast<std::uint64_t>(engine::DateTime::UtcNow().Ticks()));
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::swap(list[random.RangeInt(0, n)], list[n - 1]);
    return list;
}

} // namespace ShuffleHelper
