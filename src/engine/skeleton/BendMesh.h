#pragma once

#include "engine/math/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// A piece cut into a grid whose points are shared out among a chain of joints.
struct BendMesh {
    struct Point {
        Vector2 position; // at rest
        Vector2 uv;
        int link = 0;     // it follows this bone of the chain...
        float weight = 0; // ...and, by this much, the next
    };

    // The chain has two joints at least.
    static BendMesh Build(const Rect& area, const Rect& uv, std::span<const Vector2> joints);

    std::vector<Point> points;
    std::vector<std::uint16_t> triangles;
};

} // namespace engine
