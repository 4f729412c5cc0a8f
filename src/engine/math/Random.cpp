/*
 * Draws random numbers from a 64-bit state that advances by a fixed step per draw. The game and
 * cosmetic sources are separate, so drawing from one does not shift the sequence of the other.
 */
#include "engine/math/Random.h"

#include "engine/base/WorldLocal.h"

#include <cmath>

namespace engine {

namespace {
WorldLocal<RandomSource> gameRandom;
WorldLocal<RandomSource> cosmeticRandom;
} // namespace

// SplitMix64.
std::uint64_t RandomSource::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    constexpr float LARGEST_24_BITS = 16777215;
    // The top 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
    // possible.
    return static_cast<float>(NextBits() >> 40) / LARGEST_24_BITS;
}

float RandomSource::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

int RandomSource::RangeInt(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since the difference of two ints can overflow. The result never reaches max.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

Vector2 RandomSource::InsideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 becomes
    // 0.5.
    const float radius = std::sqrt(Value());
    return Direction(Range(0, 360)) * radius;
}

RandomSource& GameRandom() {
    return *gameRandom;
}

RandomSource& CosmeticRandom() {
    return *cosmeticRandom;
}

} // namespace engine
