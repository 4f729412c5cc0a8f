/*
 * Maps pixels to clip space and tests boxes against the screen's sides, letting everything pass in
 * perspective.
 */
#include "engine/render/Projection.h"

#include <cmath>

namespace engine {

Projection Projection::ForPixels(Vector2 screenSize) {
    // At a width of 800, x = 600 gives 600 * 2 / 800 - 1 = 0.5.
    return {.scale = {2 / screenSize.x, 2 / screenSize.y}, .shift = {-1, -1}};
}

bool Projection::MaySee(const Bounds& bounds) const {
    if (isPerspective)
        return true;
    const ClipPoint center = Project(bounds.center);
    // Only the size matters here, so the box is turned about the origin.
    const Vector3 reach = Bounds{{}, bounds.size}.Transformed(toView).Extents();
    return std::abs(center.x) <= 1 + std::abs(reach.x * scale.x) &&
           std::abs(center.y) <= 1 + std::abs(reach.y * scale.y);
}

} // namespace engine
