#pragma once

#include "engine/math/Rect.h"

#include <array>
#include <span>

namespace engine {

// Everything within a radius of the convex hull of a few points: one form for points, circles, capsules and polygons.
struct ConvexShape {
    static constexpr std::size_t CAPACITY = 8;

    // Beyond the capacity points are dropped.
    void Add(Vector2 point);
    std::span<const Vector2> Points() const { return {points.data(), count}; }
    Bounds GetBounds() const;

    std::array<Vector2, CAPACITY> points;
    std::size_t count = 0;
    float radius = 0;
    bool isQuad = false; // four corners, in order round it
};

} // namespace engine
