#pragma once

#include "engine/math/Vector.h"

#include <cstdint>

namespace engine {

// A small seedable generator that gives the same sequence on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits();
    // From 0 to 1, both possible.
    float Value();
    float Range(float min, float max);
    // From min up to but not including max; min when there is nothing in between.
    int RangeInt(int min, int max);
    Vector2 InsideUnitCircle();

private:
    std::uint64_t state;
};

// The world's generator, for everything that decides the game.
RandomSource& GameRandom();
// A second stream for what only looks or sounds random, so that changing an effect never changes a replay.
RandomSource& CosmeticRandom();

} // namespace engine
