#pragma once

#include "engine/math/Vector.h"

namespace QuadraticBezier {

// Of the curve from p0 to p3 that leaves towards p1 and arrives from p2.
constexpr engine::Vector3 CalculateBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                               engine::Vector3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

} // namespace QuadraticBezier
