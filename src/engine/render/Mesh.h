#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <array>
#include <vector>

namespace engine {

// A quad, in shares of its size: bottom-left, bottom-right, top-left, top-right.
inline constexpr std::array<Vector2, 4> QUAD_CORNERS{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
inline constexpr std::array<std::uint16_t, 6> QUAD_TRIANGLES{0, 1, 2, 2, 1, 3};

// Triangles in an object's own space, seen from both sides. An attribute list is empty or as long as the vertices.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;
    std::vector<Color32> colors;
    std::vector<std::uint16_t> triangles;
    Bounds bounds; // what is off screen by these is not drawn

    // Keeps the capacity.
    void Clear();
    void RecalculateBounds();
    // Bottom-left, bottom-right, top-left, top-right.
    void AddQuad(const Rect& area, const Rect& uvArea, Color32 color);
};

} // namespace engine
