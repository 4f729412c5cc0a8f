#pragma once

#include "engine/math/Vector.h"

#include <string>

// A quadratic Bézier curve from st to en, pulled towards ctrl.
struct QuadBez {
    constexpr engine::Vector3 Interp(float t) const {
        return (1 - t) * (1 - t) * st + 2 * (1 - t) * t * ctrl + t * t * en;
    }
    constexpr engine::Vector3 Velocity(float t) const { return (2 * st - 4 * ctrl + 2 * en) * t + 2 * ctrl - 2 * st; }
    std::string ToString() const;

    engine::Vector3 st;
    engine::Vector3 en;
    engine::Vector3 ctrl;
};
