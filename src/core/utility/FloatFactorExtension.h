#pragma once

namespace FloatFactorExtension {

// Where the value lies between the two: 0 at min, 1 at max, and beyond. 0 when they are equal.
constexpr float UnclampedFactor(float value, float min, float max) {
    return min == max ? 0 : (value - min) / (max - min);
}

} // namespace FloatFactorExtension
