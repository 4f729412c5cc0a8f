/*
 * Gathers the points of a shape and finds the box around them.
 */
#include "engine/physics/ConvexShape.h"

#include <algorithm>

namespace engine {

void ConvexShape::Add(Vector2 point) {
    if (count < CAPACITY)
        points[count++] = point;
}

Bounds ConvexShape::GetBounds() const {
    Vector2 min = points.front();
    Vector2 max = min;
    for (const Vector2 point : Points()) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    // The radius widens every side: one point at (2, 3) with radius 1 spans (1, 2) to (3, 4).
    const Vector2 margin{radius, radius};
    return Bounds::FromMinMax(min - margin, max + margin);
}

} // namespace engine
