#pragma once

namespace engine {

constexpr float PI = 3.14159265358979f;
constexpr float DEGREES_TO_RADIANS = PI / 180;
constexpr float RADIANS_TO_DEGREES = 180 / PI;

// +1 for both zeros.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

// Crossed bounds are accepted: the lower bound is tested first.
constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}
constexpr int ClampInt(int value, int min, int max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// How much of a duration has passed, from 0 to 1. One that is not positive is over at once.
constexpr float Progress(float elapsed, float duration) {
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}
// Where value lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// Equal within about a millionth of the larger magnitude.
bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

// Conversions to int saturate, and turn NaN into 0.
int TruncateToInt(double value);
int FloorToInt(float value);
int CeilToInt(float value);
// Halves go to the even neighbour.
int RoundToInt(float value);

} // namespace engine
