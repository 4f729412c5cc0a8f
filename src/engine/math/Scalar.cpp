#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Approximately(float a, float b) {
    constexpr float SMALLEST = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), SMALLEST);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    if (length <= 0)
        return 0;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

} // namespace engine
