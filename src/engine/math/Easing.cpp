/*
 * Maps progress from 0 to 1 onto the shape of an easing, and finds easings by name. Ease answers
 * for the ends and anything beyond them before it picks a formula, so a formula need not hit 0 and
 * 1 exactly.
 */
#include "engine/math/Easing.h"

#include "engine/math/Scalar.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

float Anticipate(float t) {
    constexpr float WIND_UP = 1.70158f; // dips by a tenth
    // Negative while t is below 1.70158 / 2.70158, about 0.63, then climbs to 1.
    return t * t * ((WIND_UP + 1) * t - WIND_UP);
}

// A drop and three rebounds, each a parabola a quarter as high as the one before.
float Bounce(float t) {
    const float time = t * 2.75f;
    // A parabola with its lowest value, 1 - height, at apex. The first rebound, arc(1.5, 0.25),
    // starts at 1 when time is 1, dips to 0.75 and is back at 1 when time is 2.
    const auto arc = [time](float apex, float height) { return (time - apex) * (time - apex) + 1 - height; };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 0.25f);
    return time < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

} // namespace

float Ease(Easing easing, float t) {
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    switch (easing) {
    case Easing::Smooth: return t * t * (3 - 2 * t);
    case Easing::Linear: return t;
    case Easing::In: return t * t;
    case Easing::Out: return t * (2 - t);
    // Anticipate turned about the centre, so it overshoots 1 before it settles.
    case Easing::Back: return 1 - Anticipate(1 - t);
    case Easing::Anticipate: return Anticipate(t);
    // The swing halves with each tenth of t. At t = 1 the formula would give about 1.0005, which
    // the early return replaces with 1.
    case Easing::Elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * PI / 3);
    case Easing::Bounce: return Bounce(t);
    case Easing::Step: return 0;
    }
    return t;
}

std::optional<Easing> EasingByName(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> NAMES[] = {
        {"smooth", Easing::Smooth},   {"linear", Easing::Linear}, {"in", Easing::In},
        {"out", Easing::Out},         {"back", Easing::Back},     {"anticipate", Easing::Anticipate},
        {"elastic", Easing::Elastic}, {"bounce", Easing::Bounce}, {"step", Easing::Step}};
    for (const auto& [candidate, easing] : NAMES)
        if (candidate == name)
            return easing;
    return std::nullopt;
}

} // namespace engine
